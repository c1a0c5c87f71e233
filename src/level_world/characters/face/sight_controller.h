#pragma once

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "level_world/input_camera/input_service.h"

class Character;

/// Turns a character's pupils towards the finger while it drags.
class SightController : public Behaviour {
public:
    static constexpr PropertyId RotationAngleMaterialPropertyId{"_RotationAngle"};
    static inline const Vector3 DefaultSightDirection{-1, 0, 0};

    /// Whether the character faces right. Its side is set after it has been activated, so this is never cached.
    bool IsFlipped() const;
    void ApplyTouch(Vector2 screenPosition);
    Vector3 GetTouchWorldPositionInEyesPlane(Vector2 screenPosition) const;
    /// Degrees about +z, above 0 and up to 360.
    static float GetAngleBetweenVectors(Vector3 from, Vector3 to, bool xInverted);
    /// 360 is ahead, 270 up, and 0 the pupils' rest.
    void SetPupilsRotation(float targetAngle);
    void ResetPupilsRotation() { SetPupilsRotation(0); }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void TouchManager_OnDragBegin(const PointerEvent& pointer) { ApplyTouch(pointer.position); }
    void TouchManager_OnDragEnd(const PointerEvent&) { ResetPupilsRotation(); }

    std::vector<Ref<Renderer>> eyePupilRenderers;
    Ref<Transform> eyesCenter;
    Ref<Drennick::IInputService> touchManager;
    Ref<Character> character;

    AUTHORED_FIELDS(SightController, Behaviour, eyePupilRenderers, eyesCenter);
};
