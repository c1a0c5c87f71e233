#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Engine {
class ParticleSystem;
}

namespace Modules::UiKit {

/// Sets a trigger of the given animator when it starts.
class AnimationTrigger : public Behaviour {
protected:
    void OnStarted() override { animator->SetTrigger(triggerName); }

    std::string triggerName;
    Ref<Animator> animator;

    AUTHORED_FIELDS(AnimationTrigger, Behaviour, triggerName, animator);
};

/// Has the camera on its object keep its depth as a texture.
class CamDepth : public Behaviour {
    void OnStarted() override;

    AUTHORED_FIELDS(CamDepth, Behaviour);
};

/// Loops the particle system on its object, from a full picture if wanted.
class VfxPrewarm : public Behaviour {
public:
    virtual void Restart();

private:
    void OnStarted() override;

    bool usePrewarm = false;
    Ref<ParticleSystem> particle;

    AUTHORED_FIELDS(VfxPrewarm, Behaviour, usePrewarm);
};

/// Spins its object about its own axes.
class Rotator : public Behaviour {
    void OnFrame() override { GetTransform()->Rotate(speed * Time::Delta()); }

    Vector3 speed{0};  ///< Degrees a second.

    AUTHORED_FIELDS(Rotator, Behaviour, speed);
};

/// Runs each of its listeners once, at a clip's next "AnimationEvent".
class AnimationEventsListener : public Component {
public:
    void AddListener(const Callback<>& callback);
    void RemoveListener(const Callback<>& callback) { onEvent.Remove(callback); }
    void AnimationEvent() { std::exchange(onEvent, {}).Raise(); }

    bool CallMethod(std::string_view name) override;

private:
    Event<> onEvent;

    AUTHORED_FIELDS(AnimationEventsListener, Component);
};

}  // namespace Modules::UiKit

namespace Kestro::Gui {

using Modules::UiKit::CamDepth;

/// Sets a trigger of the animator on its own object when it starts.
class AnimationTrigger : public Modules::UiKit::AnimationTrigger {
    void OnStarted() override;

    AUTHORED_FIELDS(AnimationTrigger, Modules::UiKit::AnimationTrigger);
};

}  // namespace Kestro::Gui
