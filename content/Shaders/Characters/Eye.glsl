// A character's eye in three layers: the eyeball, the pupil, which looks along _RotationAngle, and the eyelid.
// The angle is in degrees about +z from the character's own left: 360 ahead to the left, 270 up, 180 to the right,
// 90 down, and 0 at rest in the middle. A mirrored character's angles are mirrored too.
#include "Shaders/Common"

#pragma pass BODY queue=Transparent blend=alpha cull=off zwrite=off

uniform vec4 _Color = vec4(1, 1, 1, 1);
uniform sampler2D _Eyeball_tex;
uniform sampler2D _Pupil_tex;
uniform sampler2D _Eyelid_tex;
uniform float _RotationAngle = 0.0;
uniform float _PupilReach = 0.2;  // how far the pupil moves, in the eye's own widths

varying vec2 vUv;
varying vec2 vLook;  // the pupil's offset in texture space

#ifdef VERTEX
void main() {
    mat3 model = mat3(uModel);
    vLook = vec2(0.0);
    if (_RotationAngle > 0.001) {
        float angle = radians(_RotationAngle);
        float mirror = sign(determinant(model));
        vec2 toward = vec2(-cos(angle) * mirror, -sin(angle));
        vec2 across = normalize(model[0].xy + vec2(1e-6, 0.0));
        vec2 up = normalize(model[1].xy + vec2(0.0, 1e-6));
        vLook = _PupilReach * vec2(dot(toward, across), dot(toward, up));
    }
    vUv = aUv;
    gl_Position = ToClip(WorldPosition());
}
#else
vec4 Over(vec4 top, vec4 below) { return top + below * (1.0 - top.a); }

void main() {
    vec4 eyeball = texture(_Eyeball_tex, vUv, -0.4);
    vec4 pupil = texture(_Pupil_tex, vUv - vLook, -0.4) * eyeball.a;
    vec4 lid = texture(_Eyelid_tex, vUv, -0.4);
    fragColor = Over(lid, Over(pupil, eyeball)) * _Color;
}
#endif
