// A texture times a colour, unlit: sprites, lines, trails, particles and the UI.
#include "Shaders/Common"

#pragma pass BODY queue=Transparent blend=alpha cull=off zwrite=off

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform sampler2D _MainTex;

varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
void main() {
    vColor = Premultiplied(aColor * _Color);
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}
#else
// The bias keeps the sharper of two sizes for longer.
void main() { fragColor = texture(_MainTex, vUv, -0.4) * vColor; }
#endif
