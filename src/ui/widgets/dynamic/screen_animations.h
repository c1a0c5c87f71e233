#pragma once

#include "engine/animation/animator.h"
#include "engine/engine.h"

namespace Modules::UiKit {

/// Plays an animator's show or hide, and calls back when the clip's event says that it has ended.
class ScreenAnimations : public Component {
public:
    using EndCallback = Callback<Ref<ScreenAnimations>>;

    /// The animator's, for an editor to offer.
    virtual std::vector<std::string> Triggers() const;
    // Each is an error while it is running already; it may replace the other.
    virtual void Show(EndCallback callback = nullptr) { Play(State::Showing, showTrigger, std::move(callback)); }
    virtual void Hide(EndCallback callback = nullptr) { Play(State::Hiding, hideTrigger, std::move(callback)); }

    bool CallMethod(std::string_view name) override;

protected:
    virtual void Animator_OnShow_Internal() { Finish(); }
    virtual void Animator_OnHide_Internal() { Finish(); }

private:
    enum class State { None = 0, Showing = 1, Hiding = 2 };

    // Its clip will not reach its end any more.
    void OnDeactivated() override { state = State::None; }

    void Play(State next, const std::string& trigger, EndCallback callback);
    void Finish();

    Ref<Animator> screenAnimator;
    std::string showTrigger;
    std::string hideTrigger;
    State state = State::None;
    EndCallback actionCallback;

    AUTHORED_FIELDS(ScreenAnimations, Component, screenAnimator, showTrigger, hideTrigger);
};

}  // namespace Modules::UiKit
