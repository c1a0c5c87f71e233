// A ribbed hose, bent along the points of its rope, toon-shaded and outlined, with liquid that shows down its middle.
// The tube mesh runs along x from 0 to 1; "_VisiblePart" of it covers the rope's curve, so the ribs keep their pitch
// whatever the hose's length, and what lies beyond is folded onto the free end.
#include "Shaders/Common"

#pragma pass BODY
#pragma pass INK cull=front if=_InkWidth
#pragma pass SHADOW queue=Shadow blend=alpha zwrite=off once if=_ShadowRange
#pragma moves_vertices

uniform vec4 _Positions[64];      // the rope's curve, as offsets from the hose object
uniform int _StepsCount = 0;      // how many of them are set
uniform float _VisiblePart = 1;   // the share of the tube mesh that the curve takes
uniform vec4 _Color1 = vec4(0.949, 0.333, 0.29, 1);
uniform vec4 _Color2 = vec4(1, 0.969, 0.91, 1);
uniform float _RibRadius = 0.6;   // rings wider than this are ribs
uniform vec4 _ShadeColor = vec4(0.8, 0.72, 0.82, 1);
uniform float _Shine = 0.6;
uniform vec4 _OutlineColor = vec4(0.153, 0.188, 0.29, 1);
uniform float _InkWidth = 6;
uniform vec4 _ShadowColor = vec4(0.153, 0.188, 0.29, 0.16);  // of the shadow
uniform float _ShadowRange = 1;                              // how far the shadow is offset; 0 for none
uniform float _ShadowRangeZ = 30;                            // the hose's place among the hoses, from 30
uniform float _WaterStart = -0.06;  // the column of liquid, along the hose: 0 at the fixed end, 1 at the free end
uniform float _WaterEnd = -0.06;
uniform vec4 _WaterColor = vec4(0.184, 0.659, 1, 1);
uniform vec4 _WaterBorderColor = vec4(0.1, 0.45, 0.85, 1);
uniform vec4 _WaveColor = vec4(1, 1, 1, 1);
uniform int _ShouldUseMultipleColors = 0;
uniform vec4 _WaterColors[8];
uniform int _IsFilling = 0;
uniform int _IsEmptying = 0;
uniform float _WindowWidth = 0.5;   // of the liquid's band, as a share of the radius either side of the middle

const vec3 ToLight = vec3(-0.4, 0.55, -0.733);
const vec3 HighlightNormal = vec3(-0.38, 0.56, -0.736);
const vec2 ShadowOffset = vec2(20.0, -24.0);

varying vec4 vNormal;   // w: along the hose, 0..1
varying vec4 vAround;   // x: across the face, -1..1; y: how much of a rib; zw: unused
varying vec3 vGrain;

#ifdef VERTEX
vec3 CurvePoint(int i) { return _Positions[clamp(i, 0, max(_StepsCount - 1, 0))].xyz; }

// A point on the curve, smoothed between its samples, and the way along it there.
void Bend(float along, out vec3 point, out vec3 tangent) {
    int last = max(_StepsCount - 1, 1);
    float f = clamp(along, 0.0, 1.0) * float(last);
    int i = min(int(floor(f)), last - 1);
    float t = f - float(i);
    vec3 p0 = CurvePoint(i - 1), p1 = CurvePoint(i), p2 = CurvePoint(i + 1), p3 = CurvePoint(i + 2);
    vec3 m1 = (p2 - p0) * 0.5, m2 = (p3 - p1) * 0.5;
    float t2 = t * t, t3 = t2 * t;
    point = (2.0 * t3 - 3.0 * t2 + 1.0) * p1 + (t3 - 2.0 * t2 + t) * m1 + (-2.0 * t3 + 3.0 * t2) * p2 + (t3 - t2) * m2;
    tangent = (6.0 * t2 - 6.0 * t) * p1 + (3.0 * t2 - 4.0 * t + 1.0) * m1 + (-6.0 * t2 + 6.0 * t) * p2 + (3.0 * t2 - 2.0 * t) * m2;
    if (dot(tangent, tangent) < 1e-10) tangent = p2 - p1;
    if (dot(tangent, tangent) < 1e-10) tangent = vec3(1.0, 0.0, 0.0);
    tangent = normalize(tangent);
}

void main() {
    float along = aPosition.x / max(_VisiblePart, 1e-4);
    vec3 point, tangent;
    // What lies beyond the free end closes the tube there, and costs no bending.
    float beyond = step(1.0, along);
    if (beyond > 0.0) {
        int last = max(_StepsCount - 1, 1);
        point = CurvePoint(last);
        tangent = normalize(CurvePoint(last) - CurvePoint(last - 1) + vec3(1e-6, 0.0, 0.0));
    } else {
        Bend(along, point, tangent);
    }
    vec3 side = vec3(-tangent.y, tangent.x, 0.0);
    side = dot(side, side) > 1e-8 ? normalize(side) : vec3(0.0, 1.0, 0.0);
    vec3 depth = normalize(cross(tangent, side));
    vec3 position = uModel[3].xyz + point + (side * aPosition.y + depth * aPosition.z) * (1.0 - beyond);
    // The mesh's radial normals point inwards.
    vec3 normal = -(tangent * aNormal.x + side * aNormal.y + depth * aNormal.z);
    vec3 viewNormal = normalize(mat3(uView) * normal);
    float radius = length(aPosition.yz);
    vNormal = vec4(viewNormal, clamp(along, 0.0, 1.0));
    vAround = vec4(aPosition.y / max(radius, 1e-4), step(_RibRadius, radius), -aPosition.z / max(radius, 1e-4), 0.0);
    vGrain = mat3(uView) * tangent;
    vec4 view = uView * vec4(position, 1.0);
    vec2 offset = vec2(0.0);
#if defined(INK)
    offset = viewNormal.xy / max(length(viewNormal.xy), 0.2) * _InkWidth;
#elif defined(SHADOW)
    offset = viewNormal.xy / max(length(viewNormal.xy), 0.2) * _InkWidth + ShadowOffset * _ShadowRange;
    view.z += (_ShadowRangeZ - 30.0) * 0.01;
#endif
    gl_Position = uProjection * view + vec4(offset * uScreenUnit, 0.0, 0.0);
}

#elif defined(BODY)
vec4 LiquidColor(float along) {
    if (_ShouldUseMultipleColors == 0) return _WaterColor;
    vec4 color = _WaterColors[int(mod(floor(along * 24.0 - uTime * 3.0), 8.0))];
    return color.a > 0.0 ? color : _WaterColors[0];
}

void main() {
    vec3 normal = normalize(vNormal.xyz);
    float along = vNormal.w;
    float rib = smoothstep(0.7, 0.95, vAround.y);
    vec4 color = mix(_Color1, _Color2, rib);

    // The liquid shows in a band down the middle of the face, between its two edges along the hose.
    float across = mix(1.0, abs(vAround.x), step(0.0, vAround.z));
    float window = 1.0 - Above(_WindowWidth, across);
    float inside = Above(_WaterStart, along) * (1.0 - Above(_WaterEnd, along)) * window;
    float border = Above(_WindowWidth - 0.14, across);
    vec4 liquid = mix(LiquidColor(along), _WaterBorderColor, border);
    float edge = min(along - _WaterStart, _WaterEnd - along);
    float wave = float(max(_IsFilling, _IsEmptying)) * (1.0 - smoothstep(0.0, 0.04, edge)) * 0.6;
    liquid = mix(liquid, _WaveColor, wave);
    liquid.rgb = mix(liquid.rgb, vec3(1.0), rib * 0.22);
    color = mix(color, liquid, inside);

    vec3 grain = normalize(vGrain);
    vec3 highlight = normalize(HighlightNormal - grain * dot(grain, HighlightNormal));
    float shade = 1.0 - Above(0.3, dot(normal, ToLight));
    float shine = Above(0.95, dot(normal, highlight)) * _Shine;
    color.rgb *= mix(vec3(1.0), _ShadeColor.rgb, shade);
    color.rgb = mix(color.rgb, vec3(1.0), shine);
    fragColor = vec4(color.rgb, 1.0);
}

#elif defined(INK)
void main() { fragColor = vec4(_OutlineColor.rgb, 1.0); }

#else
void main() { fragColor = Premultiplied(_ShadowColor); }
#endif
