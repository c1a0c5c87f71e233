// A tank whose liquid level follows "_Mask_Offset": the toon look, with liquid up to the level and glass above it.
// By default the offset is the level itself, from 0 at the bottom to 1 at the top. With OFFSET_FROM_MIDDLE the liquid
// stands up to half the height less the offset, so that a smaller offset fills more.
#define CUSTOM_PAINT

uniform float _Mask_Offset = 0;
uniform vec4 _LiquidColor = vec4(0.184, 0.659, 1, 1);
uniform vec4 _GlassColor = vec4(0.86, 0.95, 1, 1);

#include "Shaders/Toon"

#if defined(BODY) && !defined(VERTEX)
vec4 Paint(vec4 color) {
#ifdef OFFSET_FROM_MIDDLE
    float level = 0.5 - _Mask_Offset;
#else
    float level = _Mask_Offset;
#endif
    float height = vUv.y + 0.02 * sin(vUv.x * 12.0 + uTime * 3.0);
    float wet = 1.0 - Above(level, height);
    float surface = 1.0 - smoothstep(0.0, 0.05, abs(height - level));
    vec3 liquid = mix(_LiquidColor.rgb, vec3(1.0), 0.35 * surface * wet);
    return vec4(mix(_GlassColor.rgb, liquid, wet), 1.0);
}
#endif
