// The liquid inside a rigid pipe: the toon look, painted with liquid where the front has passed.
// The mask gives, along the core's path (its texture's u), the order in which the liquid reaches each point; a core
// whose vertices are green reads the mask's lower row, so that a branch can follow its own order.
#define CUSTOM_PAINT

uniform float _CutOff = 0;     // how far the fill or the drain has gone along the mask, 0 to 1.01
uniform float _IsFilling = 1;  // 1: liquid up to the cut-off; 0: liquid beyond it
uniform sampler2D _MaskTexture;
uniform vec4 _CoreColor = vec4(0.184, 0.659, 1, 1);
uniform vec4 _BorderColor = vec4(0.1, 0.45, 0.85, 1);
uniform vec4 _Colors[4];
uniform float _ShouldUseMultipleColors = 0;
uniform vec4 _EmptyColor = vec4(0.682, 0.733, 0.796, 1);
uniform float _Speed = 300;  // of the ripples, in mask units a thousand seconds
uniform float _Freq = 18;    // ripples along the whole mask

#include "Shaders/Toon"

#if defined(BODY) && !defined(VERTEX)
vec4 LiquidColor(float along) {
    if (_ShouldUseMultipleColors < 0.5) return _CoreColor;
    int index = int(mod(floor(along * 12.0 - uTime * 1.5), 4.0));
    vec4 stripe = _Colors[index];
    return stripe.a > 0.0 ? stripe : _CoreColor;
}

vec4 Paint(vec4 color) {
    float row = color.g > 0.5 ? 0.75 : 0.25;
    float along = texture(_MaskTexture, vec2(clamp(vUv.x, 0.002, 0.998), row)).r;
    float wet = _IsFilling > 0.5 ? 1.0 - Above(_CutOff, along) : Above(_CutOff, along);
    if (_CutOff <= 0.0) wet = 1.0 - _IsFilling;
    vec4 liquid = LiquidColor(along);
    // Darker at the sides of the core, so that it reads as liquid behind the pipe's wall.
    float side = 1.0 - smoothstep(0.25, 0.55, abs(normalize(vNormal.xyz).z));
    liquid.rgb = mix(liquid.rgb, _BorderColor.rgb, side);
    float ripple = sin(along * _Freq * 6.2832 - uTime * _Speed * 0.02);
    liquid.rgb = mix(liquid.rgb, vec3(1.0), 0.07 * max(ripple, 0.0));
    // The front shines a little as it runs.
    float front = 1.0 - smoothstep(0.0, 0.04, abs(along - _CutOff));
    liquid.rgb = mix(liquid.rgb, vec3(1.0), 0.3 * front * _IsFilling * step(_CutOff, 1.0));
    return vec4(mix(_EmptyColor.rgb, liquid.rgb, wet), 1.0);
}
#endif
