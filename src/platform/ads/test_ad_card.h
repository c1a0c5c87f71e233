#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Platform {

/// A full-screen test ad. It can be left at any time, but counts as watched only once its countdown has run out.
class TestAdCard : public Behaviour {
public:
    static Ref<TestAdCard> Open(bool isRewarded);

    Event<> Clicked;
    Event<bool> Closed;  ///< Whether it was watched to its end.

private:
    void OnCreated() override;
    void OnFrame() override;
    void ShowTimeLeft();
    void Close();

    Ref<Button> adButton;
    Ref<Button> skipButton;   ///< Shown during the countdown.
    Ref<Button> closeButton;  ///< Takes its place afterwards.
    Ref<Text> countdown;
    Ref<Image> progress;
    Ref<SceneObject> rewardPending;
    Ref<SceneObject> rewardEarned;
    float duration = 3;

    float elapsed = 0;
    bool isRewarded = false;

    AUTHORED_FIELDS(TestAdCard, Behaviour, adButton, skipButton, closeButton, countdown, progress, rewardPending,
                    rewardEarned, duration);
};

}  // namespace Platform
