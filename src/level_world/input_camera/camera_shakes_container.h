#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Engine {
class Camera;
}

namespace Drennick::Cameras {

/// Puts the game camera below a root of its own, so that shakes move the camera and anything else moves the root.
class CameraShakesContainer : public Behaviour {
public:
    /// Throws until the container has been created.
    const Ref<Transform>& ShakesRoot() const;

    /// Shakes for ever, a run of `duration` seconds at a time, until it is ended. Strength is in world units.
    void BeginInfiniteShake(float duration, Vector3 strength, int vibrato = 10, float randomness = 90);
    void EndInfiniteShake();
    void StopAll();
    void Shake(float duration, Vector3 strength, int vibrato = 10, float randomness = 90);
    void Punch(float duration, Vector3 punch, int vibrato = 10, float elasticity = 1);

private:
    void OnCreated() override;
    void PrepareShake();

    Ref<Transform> cameraTransform;
    Ref<Transform> shakesRoot;
    Tween infiniteShakeTween;

    AUTHORED_FIELDS(CameraShakesContainer, Behaviour);
};

/// A camera's pose in the world.
struct CameraAnchorInfo {
    static CameraAnchorInfo CreateWithTransform(const Ref<Transform>& transform) {
        return {transform->Position(), transform->Rotation()};
    }
    void ApplyToTransform(const Ref<Transform>& transform) const {
        transform->SetPosition(position);
        transform->SetRotation(rotation);
    }

    Vector3 position{0};
    Quaternion rotation{1, 0, 0, 0};
};

namespace CameraExtension {
Ref<CameraShakesContainer> GetOrAddShakesContainer(const Ref<Camera>& camera);
}

namespace Utils {
/// How far a camera with a perspective would stand to see exactly `boundsWidth` across.
float GetDistanceToIncludeBoundsWidth(const Ref<Camera>& camera, float boundsWidth);
}  // namespace Utils

}  // namespace Drennick::Cameras
