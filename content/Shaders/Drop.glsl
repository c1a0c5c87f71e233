// The bright body of a drop of free liquid. Drawn over the larger, darker discs of all the drops, the bodies run
// together into one surface, and the dark discs show only round its edge.
#include "Shaders/Common"

#pragma pass BODY queue=Transparent blend=alpha cull=off zwrite=off

uniform vec4 _Color = vec4(0.184, 0.659, 1, 1);
uniform vec4 _ColorLight = vec4(0.5, 0.82, 1, 1);
uniform vec4 _ColorDark = vec4(0.09, 0.33, 0.5, 1);  // set per drop; the flat body does not use it
uniform sampler2D _MainTex;

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    // Flat on purpose: shading each drop on its own would show the drops instead of the liquid.
    vec3 color = mix(_Color.rgb, _ColorLight.rgb, 0.3);
    fragColor = texture(_MainTex, vUv) * vec4(color, 1.0) * clamp(_Color.a, 0.0, 1.0);
}
#endif
