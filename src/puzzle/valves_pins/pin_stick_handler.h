#pragma once

#include "engine/physics/listeners.h"
#include "puzzle/valves_pins/tap_hint.h"

namespace Engine {
class ParticleSystem;
}

class PinHandler;

/// A pin: tapped, it slides out along its up axis and opens its holders, unless another pin lies in its way.
class PinStickHandler : public Behaviour, public IPhysicsListener {
public:
    void OnFingerTouch();
    /// When not, `hitPoint` is where it meets the pin in its way.
    bool CanReleasePin(Vector3& hitPoint);
    void TryShowTutorial();
    /// Takes the hint away without counting it as learnt, as when the segment has ended.
    void HideTutorial();
    bool IsReleased() const { return isReleased; }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnPhysicsStep() override;
    void OnOverlapBegin(Collider& other) override;

    void Release();
    Vector3 NearestHolderPosition() const;
    void FlyAway();
    void PlayReleaseEffects();
    void Bounce(Vector3 hitPoint);
    void PlayStuckEffect(Vector3 hitPoint);

    Ref<SceneObject> pinStickModel;
    Ref<SceneObject> tapHand;
    float pinLength = 0;
    std::vector<Ref<PinHandler>> pins;
    float hitDistance = 0;
    bool isReleased = false;
    Sequence sequence;
    Drennick::Pipes::TapHint hint;
    Ref<Rigidbody> rigidBody;
    Ref<ParticleSystem> stuckVfx;
    Ref<ParticleSystem> releaseVfx;
    float duration = 0.5f;  ///< Of half a beat of the hint.
    float bounceSize = 1.2f;

    AUTHORED_FIELDS(PinStickHandler, Behaviour, pinStickModel, tapHand, duration, bounceSize);
};
