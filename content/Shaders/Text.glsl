// Glyphs from a distance field. The field's value at the edge comes packed into u: u + 2 * round(edge * 255).
#include "Shaders/Common"

#pragma pass BODY queue=Transparent blend=alpha cull=off zwrite=off ztest=off

uniform sampler2D _MainTex;

varying vec4 vColor;
varying vec2 vUv;
varying float vEdge;

#ifdef VERTEX
void main() {
    float steps = floor(aUv.x / 2.0 + 0.25);
    vEdge = steps / 255.0;
    vUv = vec2(aUv.x - 2.0 * steps, aUv.y);
    vColor = Premultiplied(aColor);
    gl_Position = ToClip(WorldPosition());
}
#else
void main() {
    float field = textureLod(_MainTex, vUv, 0.0).a;
    float perPixel = max(length(vec2(dFdx(field), dFdy(field))), 0.001);
    fragColor = vColor * clamp((field - vEdge) / (1.2 * perPixel) + 0.5, 0.0, 1.0);
}
#endif
