// Sand: a warm face with soft strata and fine grains. With WALL, the dug sides behind the face: darker the deeper.
#include "Shaders/Common"

#pragma pass BODY cull=off

uniform vec4 _Color = vec4(0.976, 0.812, 0.518, 1);   // of the face
uniform vec4 _Color2 = vec4(0.894, 0.667, 0.388, 1);  // of the strata and grains
uniform vec4 _WallColor = vec4(0.702, 0.475, 0.267, 1);
uniform vec4 _LipColor = vec4(0.545, 0.349, 0.18, 1);  // the dark line where the face meets a wall
uniform float _GrainSize = 0.2;                        // world units
uniform float _Depth = 0.4;                            // of the walls, in world units

varying vec3 vWorld;
varying float vDepth;

#ifdef VERTEX
void main() {
    vWorld = WorldPosition();
    vDepth = aPosition.z;
    gl_Position = ToClip(vWorld);
}
#else
float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

void main() {
    vec2 place = vWorld.xy / _GrainSize;
    vec2 cell = floor(place);
    float round = 1.0 - smoothstep(0.18, 0.34, length(fract(place) - 0.5));
    float grain = step(0.8, Hash(cell)) * round * (0.5 + 0.5 * Hash(cell + 7.0));
#ifdef WALL
    float back = clamp(vDepth / max(_Depth, 1e-4), 0.0, 1.0);
    vec3 color = mix(_LipColor.rgb, _WallColor.rgb, smoothstep(0.0, 0.35, back));
    color = mix(color, _Color2.rgb, 0.35 * back) * (1.0 - 0.12 * grain);
#else
    float strata = 0.5 + 0.5 * sin(vWorld.y * 1.1 + 1.7 * sin(vWorld.x * 0.27));
    vec3 color = mix(_Color.rgb, _Color2.rgb, 0.4 * smoothstep(0.6, 0.95, strata) + 0.45 * grain);
#endif
    fragColor = vec4(color, 1.0);
}
#endif
