#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit::Builder {

/// Puts its camera under a carrier: moves go to the carrier, shakes to the camera inside it, in unscaled time.
class CameraShakesContainer : public Behaviour {
public:
    const Ref<Transform>& ShakesRoot() const;

    // These two are ignored during an endless shake.
    void Shake(float duration, Vector3 strength, int vibrato, float randomness);
    void Punch(float duration, Vector3 punch, int vibrato, float elasticity);
    void BeginInfiniteShake(float duration, Vector3 strength, int vibrato, float randomness);
    void EndInfiniteShake();
    void StopAll();

private:
    void OnCreated() override;
    void PrepareShake();

    Ref<Transform> parentBackup;
    Ref<Transform> cameraTransform;
    Ref<Transform> shakesRoot;
    Tween infiniteShakeTween;

    AUTHORED_FIELDS(CameraShakesContainer, Behaviour);
};

struct CameraExtension {
    static Ref<CameraShakesContainer> GetOrAddShakesContainer(const Ref<Camera>& camera);
};

}  // namespace Modules::UiKit::Builder
