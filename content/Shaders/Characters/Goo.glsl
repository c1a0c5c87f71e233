// A blob that rises from its object's origin as _OffsetMask goes from 0 to 1.
#define CUSTOM_SHAPE
#include "Shaders/Toon"
#pragma alone  // it reads its object's origin

uniform float _OffsetMask = 1.0;

#ifdef VERTEX
void Shape(inout vec3 position, inout vec3 normal, inout vec3 grain) {
    vec3 base = uModel[3].xyz;
    float rise = clamp(_OffsetMask, 0.0, 1.0);
    position.y = base.y + (position.y - base.y) * rise;
    position.xz = base.xz + (position.xz - base.xz) * mix(0.5, 1.0, rise);
}
#endif
