// A camera's background: a gradient of up to six colours over a quad in clip space, or a picture baked from one.
#include "Shaders/Common"

#pragma pass GRADIENT queue=Backdrop cull=off zwrite=off ztest=off
#pragma pass BAKED queue=Backdrop cull=off zwrite=off ztest=off

uniform vec4 _GradientColors[6];
uniform float _GradientTimes[6];
uniform float _GradientColorsSize = 1;
uniform float _ScreenRatioWidthDividedByHeight = 1;
uniform float _ScreenRatioHeightDividedByWidth = 1;
uniform vec4 _GradientOrigin;  // of the radial kinds, from the middle of the view, in half views
uniform float _InvertDirection = 0;
uniform sampler2D _MainTex;

varying vec2 vUv;

#ifdef VERTEX
void main() {
    vUv = aUv;
    gl_Position = vec4(aPosition.xy, 0.0, 1.0);
}

#elif defined(BAKED)
void main() { fragColor = texture(_MainTex, vUv); }

#else
float Progress() {
    vec2 fromOrigin = vUv * 2.0 - 1.0 - _GradientOrigin.xy;
#if defined(HORIZONTAL_GRADIENT)
    return vUv.x;
#elif defined(VERTICAL_GRADIENT)
    return vUv.y;
#elif defined(RADIAL_ASPECT_WIDTH_GRADIENT)
    return length(fromOrigin * vec2(1.0, _ScreenRatioHeightDividedByWidth));
#elif defined(RADIAL_ASPECT_HEIGHT_GRADIENT)
    return length(fromOrigin * vec2(_ScreenRatioWidthDividedByHeight, 1.0));
#else
    return length(fromOrigin);
#endif
}

void main() {
    float time = mix(Progress(), 1.0 - Progress(), _InvertDirection);
    vec3 color = _GradientColors[0].rgb;
    for (int i = 1; i < int(_GradientColorsSize); ++i) {
        float span = max(_GradientTimes[i] - _GradientTimes[i - 1], 1e-5);
        color = mix(color, _GradientColors[i].rgb, clamp((time - _GradientTimes[i - 1]) / span, 0.0, 1.0));
    }
    fragColor = vec4(color, 1.0);
}
#endif
