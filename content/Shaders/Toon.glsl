// Two tones and a highlight, an ink line of even width, and a shadow on the backdrop.
// A shader that includes this one may first define CUSTOM_SHAPE or CUSTOM_PAINT, and then supply Shape or Paint.
#include "Shaders/Common"

#pragma pass BODY inplace
#pragma pass INK cull=front if=_InkWidth inked coarse  // its band only rims the body
#pragma pass SHADOW queue=Shadow blend=alpha zwrite=off once if=_OutlineRange
#pragma batches  // uScreenSize only narrows the ink
#pragma keyword TEXTURED BODY

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform vec4 _TintColor = vec4(1, 1, 1, 1);
uniform vec4 _ShadeColor = vec4(0.8, 0.79, 0.88, 1);
uniform float _Shine = 0.5;
uniform float _FalloffPower = 1;  // above 1 the body glows, fully at 2
uniform vec4 _InkColor = vec4(0.153, 0.188, 0.29, 1);
uniform float _InkWidth = 7;
uniform vec4 _OutlineColor = vec4(0.153, 0.188, 0.29, 0.16);  // of the shadow
uniform float _OutlineRange = 1;                              // how far the shadow is offset; 0 for none
uniform float _OutlineRange_Z = 0;                            // how far behind the body it lies
uniform sampler2D _MainTex;

const vec3 ToLight = vec3(-0.4, 0.55, -0.733);
const vec3 HighlightNormal = vec3(-0.38, 0.56, -0.736);
const vec2 ShadowOffset = vec2(20.0, -24.0);

#ifdef BODY
varying vec4 vColor;
varying vec4 vNormal;     // w: strength of the shade
varying vec4 vHighlight;  // the normal that shines; w: its strength
varying vec2 vUv;
#endif

#ifdef VERTEX
// Moves a vertex; all three are in world space.
void Shape(inout vec3 position, inout vec3 normal, inout vec3 grain);

void main() {
    vec3 position = WorldPosition();
    vec3 normal = uNormalMatrix * aNormal;
    vec3 grain = mat3(uModel) * aGrain;
#ifdef CUSTOM_SHAPE
    Shape(position, normal, grain);
#endif
    normal = normalize(mat3(uView) * normal);
    vec4 view = uView * vec4(position, 1.0);
    // A thing that shrinks away takes its ink with it.
    float inkWidth = min(_InkWidth, uScreenSize * 0.2) * aFinish.x;
    vec2 offset = normal.xy / max(length(normal.xy), 0.2) * inkWidth;
#if defined(BODY)
    offset = vec2(0.0);
    grain = mat3(uView) * grain;
    vec3 highlight = HighlightNormal - grain * dot(grain, HighlightNormal) / max(dot(grain, grain), 1e-12);
    // A face that looks straight at the camera must never shine all over.
    highlight.xy += HighlightNormal.xy * max(0.0, 0.4 - length(highlight.xy));
    vHighlight = vec4(normalize(highlight), aFinish.y * _Shine);
    vNormal = vec4(normal, aFinish.z);
    vColor = aColor * _Color * _TintColor;
    vUv = aUv;
#elif defined(SHADOW)
    offset += ShadowOffset * _OutlineRange;
    view.z += _OutlineRange_Z;
#endif
    gl_Position = uProjection * view + vec4(offset * uScreenUnit, 0.0, 0.0);
#ifdef INK
    if (aFinish.x == 0.0) gl_Position = vec4(2.0, 2.0, 2.0, 1.0);
#endif
}

#elif defined(BODY)
// Gives the colour before lighting.
vec4 Paint(vec4 color);

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vUv);
    color.rgb = color.rgb * (1.0 - texel.a) + texel.rgb;
#endif
#ifdef CUSTOM_PAINT
    color = Paint(color);
#endif
    vec3 normal = normalize(vNormal.xyz);
    float shade = (1.0 - Above(0.3, dot(normal, ToLight))) * vNormal.w;
    float shine = Above(0.968, dot(normal, normalize(vHighlight.xyz))) * vHighlight.w;
    color.rgb *= mix(vec3(1.0), _ShadeColor.rgb, shade);
    color.rgb = mix(color.rgb, vec3(1.0), clamp(shine + (_FalloffPower - 1.0) * 0.4, 0.0, 1.0));
#ifdef TRANSLUCENT
    fragColor = Premultiplied(vec4(color.rgb, color.a + shine));
#else
    fragColor = vec4(color.rgb, 1.0);
#endif
}

#elif defined(INK)
void main() { fragColor = vec4(_InkColor.rgb, 1.0); }

#else
void main() { fragColor = Premultiplied(_OutlineColor); }
#endif
