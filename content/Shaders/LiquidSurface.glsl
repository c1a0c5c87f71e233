// Shows the picture of the drops, which the liquid camera draws at half resolution, as one surface: where their soft
// blobs add up past a threshold there is liquid, with a darker rim and a highlight along its upper edge.
#include "Shaders/Common"

#pragma pass BODY queue=Transparent blend=alpha cull=off zwrite=off ztest=off

uniform sampler2D _MainTex;
uniform float _Threshold = 0.45;
uniform float _Rim = 0.12;     // how far into the surface the rim reaches, in alpha
uniform vec2 _TexelSize = vec2(0.0037, 0.0021);

varying vec4 vClip;

#ifdef VERTEX
void main() {
    gl_Position = ToClip(WorldPosition());
    vClip = gl_Position;
}
#else
void main() {
    vec2 uv = vClip.xy / vClip.w * 0.5 + 0.5;
    vec4 drops = texture(_MainTex, uv);
    float inside = Above(_Threshold, drops.a);
    if (inside <= 0.0) discard;
    vec3 color = drops.rgb / max(drops.a, 1e-4);
    float rim = 1.0 - smoothstep(_Threshold, _Threshold + _Rim, drops.a);
    float above = texture(_MainTex, uv + vec2(0.0, 4.0 * _TexelSize.y)).a;
    float highlight = (1.0 - smoothstep(_Threshold - 0.1, _Threshold + 0.1, above)) * (1.0 - rim);
    color = mix(color, color * 0.55, rim);
    color = mix(color, vec3(1.0), 0.45 * highlight);
    fragColor = vec4(color, 1.0) * inside;
}
#endif
