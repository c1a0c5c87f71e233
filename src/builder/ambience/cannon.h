#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// A cannon's shot. Its clip calls `ShotStart` and `ShotEnd`.
class CannonAnimation : public Behaviour {
public:
    /// Calls back when the shot has left.
    void PlayShotAnimations(Callback<> callback);
    void ShotStart() { powerVfxRoot->SetActive(true); }
    void ShotEnd();
    bool CallMethod(std::string_view name) override;

private:
    void OnCreated() override { powerVfxRoot->SetActive(false); }

    Ref<Animator> animator;
    Ref<Transform> shotVfxRoot;
    Ref<SceneObject> powerVfxRoot;
    Ref<SceneObject> shotVfx;
    Callback<> shotCallback;

    AUTHORED_FIELDS(CannonAnimation, Behaviour, animator, shotVfxRoot, powerVfxRoot, shotVfx);
};

/// Names the parts of a cannon, for whoever aims and fires it.
class Cannon : public Component {
public:
    const Ref<Transform>& GrindableOnShotRoot() const { return grindableOnShotRoot; }
    const Ref<Transform>& RotateYawRoot() const { return rotateYawRoot; }
    const Ref<Transform>& RotatePitchRoot() const { return rotatePitchRoot; }
    const Ref<CannonAnimation>& Animation() const { return animation; }
    const Ref<Transform>& PhysicsRoot() const { return physicsRoot; }

private:
    Ref<Transform> grindableOnShotRoot;
    Ref<Transform> rotateYawRoot;
    Ref<Transform> rotatePitchRoot;
    Ref<CannonAnimation> animation;
    Ref<Transform> physicsRoot;

    AUTHORED_FIELDS(Cannon, Component, grindableOnShotRoot, rotateYawRoot, rotatePitchRoot, animation, physicsRoot);
};

}  // namespace Modules::UiKit::Builder
