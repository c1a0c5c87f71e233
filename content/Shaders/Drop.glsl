// The bright body of a drop of free liquid: lit from the top left, darker towards its lower edge. Drawn over the
// larger, darker discs of all the drops, the bodies run together into one surface with an outline.
#include "Shaders/Common"

#pragma pass BODY queue=Transparent blend=alpha cull=off zwrite=off

uniform vec4 _Color = vec4(0.184, 0.659, 1, 1);
uniform vec4 _ColorLight = vec4(0.5, 0.82, 1, 1);
uniform vec4 _ColorDark = vec4(0.09, 0.33, 0.5, 1);
uniform sampler2D _MainTex;

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    vec2 fromCentre = vUv - 0.5;
    float light = 1.0 - smoothstep(0.05, 0.32, length(fromCentre - vec2(-0.14, 0.16)));
    float dark = smoothstep(0.1, 0.5, -fromCentre.y) * 0.35;
    vec3 color = mix(mix(_Color.rgb, _ColorDark.rgb, dark), _ColorLight.rgb, 0.55 * light);
    fragColor = texture(_MainTex, vUv) * vec4(color, 1.0) * clamp(_Color.a, 0.0, 1.0);
}
#endif
