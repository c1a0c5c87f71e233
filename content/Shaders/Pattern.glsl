// Walls and floors, patterned by world position. With no keyword the surface is laid in rounded cells, each row shifted
// by a share of a cell: tiles, bricks and planks differ in numbers alone, so that they share one program. A keyword picks
// another pattern.
#include "Shaders/Common"

#pragma pass BODY queue=Backdrop

uniform vec4 _Color = vec4(0.749, 0.914, 0.961, 1);
uniform vec4 _Color2 = vec4(0.66, 0.86, 0.925, 1);  // of the joints, stripes or dots
uniform vec4 _TintColor = vec4(1, 1, 1, 1);
uniform vec2 _Size = vec2(2.5, 2.5);  // of one cell, in world units
uniform float _Joint = 0.16;          // width of a joint, or radius of a dot
uniform float _Round = 0.3;           // radius of a cell's corners
uniform float _Variation = 0;         // how much cells differ in tone
uniform float _Stagger = 0;           // share of a cell by which each row is shifted

varying vec2 vPlace;
varying vec3 vTint;

#ifdef VERTEX
void main() {
    vec3 world = WorldPosition();
    vec3 facing = abs(uNormalMatrix * aNormal);
    vPlace = facing.y > max(facing.x, facing.z) ? world.xz : facing.x > facing.z ? world.zy : world.xy;
    vTint = aColor.rgb * _TintColor.rgb;
    gl_Position = ToClip(world);
}
#else
void main() {
    vec2 cell = vPlace / _Size;
    cell.x += _Stagger * floor(cell.y);
    vec2 fromCentre = abs(fract(cell) - 0.5) * _Size;
#if defined(STRIPES)
    float inside = fromCentre.x - 0.25 * _Size.x;
#elif defined(DOTS)
    float inside = _Joint - length(fromCentre);
#elif defined(CHECKS)
    vec2 sides = fromCentre - 0.25 * _Size;
    float inside = sign(sides.x * sides.y) * min(abs(sides.x), abs(sides.y));
#else
    vec2 beyond = fromCentre - 0.5 * (_Size - _Joint) + _Round;
    float inside = length(max(beyond, 0.0)) + min(max(beyond.x, beyond.y), 0.0) - _Round;
#endif
    float second = clamp(inside / max(fwidth(vPlace.y), 1e-6) + 0.5, 0.0, 1.0);
    float chance = fract(dot(floor(cell), vec2(0.618, 0.293)) + floor(cell.x) * floor(cell.y) * 0.137);
    fragColor = vec4(mix(_Color.rgb, _Color2.rgb, max(second, chance * _Variation)) * vTint, 1.0);
}
#endif
