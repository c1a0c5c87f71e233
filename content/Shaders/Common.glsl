// What every shader starts with. Colours leave a shader multiplied by their alpha, and textures arrive so.

uniform mat4 uModel;
uniform mat4 uView;
uniform mat4 uProjection;
uniform mat3 uNormalMatrix;  // object to world
uniform vec2 uScreenUnit;    // one 1920th of the picture's height, in clip space
uniform float uScreenSize;   // the mesh's longest side, in those units
uniform float uTime;         // scaled seconds

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
layout(location = 3) in vec3 aNormal;
layout(location = 4) in vec3 aGrain;
layout(location = 5) in vec3 aFinish;  // strength of ink, highlight and shade

vec3 WorldPosition() { return (uModel * vec4(aPosition, 1.0)).xyz; }
vec4 ToClip(vec3 world) { return uProjection * (uView * vec4(world, 1.0)); }
#else
#define varying in
out vec4 fragColor;

// 0 where the value is below the edge and 1 above it, blended over one pixel.
float Above(float edge, float value) { return clamp((value - edge) / max(fwidth(value), 1e-5) + 0.5, 0.0, 1.0); }
#endif

vec4 Premultiplied(vec4 color) { return vec4(color.rgb, 1.0) * clamp(color.a, 0.0, 1.0); }
