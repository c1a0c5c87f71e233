#pragma once

#include "engine/tween/tween.h"
#include "puzzle/segments/tutorials/tutorial_calculator.h"

namespace Engine {
class Image;
struct PointerEvent;
}  // namespace Engine
namespace Kestro::Gui {
class TutorialAnnouncer;
}

namespace Drennick::Pipes {

/// A finger that shows a drag or a swipe over and over. It hides while the player touches the screen.
class TutorialController : public Behaviour {
public:
    static constexpr float InactivityTimer = 4;

    /// Points from the first hose to its nearest connector; false when there is no hose.
    bool TryPlayTutorial(const PipeList& pipes, const Ref<BaseConnector>& initialConnector);
    /// Points from `fromPos` to `toPos`.
    void PlayMudTutorial();
    void StopTutorial();
    void SetTutorialPausedState(bool isPaused);

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;
    void OnPointerDown(const PointerEvent& pointer);
    void OnPointerUp(const PointerEvent& pointer);
    void CreateFinger();
    void CreateCaption();
    void CreateAnimSequence(Vector3 start, Vector3 end);

    Ref<Transform> fromPos;
    Ref<Transform> toPos;
    float currentInactivityTime = 0;
    bool canCountTime = false;
    Ref<Image> tutorialFinger;
    Ref<Kestro::Gui::TutorialAnnouncer> announcer;
    Sequence tutorialSequence;
    TutorialCalculator calculator;

    AUTHORED_FIELDS(TutorialController, Behaviour, fromPos, toPos);
};

}  // namespace Drennick::Pipes
