#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/input/pointer_handlers.h"

namespace Engine {
class Image;
}
namespace Kestro::Gui {
class TutorialAnnouncer;
}

namespace Drennick {

/// A finger that shows how to dig, until the component is disabled or destroyed. It hides while the screen is
/// touched, and comes back after a while without a touch.
class SandTutorial : public Behaviour {
public:
    /// Seconds without a touch before the finger comes back.
    static constexpr float InactivityTimer = 4;

    /// Between two world points. Always true.
    bool TryPlayTutorial(Vector3 startPoint, Vector3 endPoint);
    void StopTutorial();
    void SetTutorialPausedState(bool isPaused);

    bool IsStarted() const { return _tutorialStarted; }
    const Sequence& AnimationSequence() const { return tutorialSequence; }
    const Ref<Image>& Finger() const { return tutorialFinger; }
    const Ref<Kestro::Gui::TutorialAnnouncer>& Announcer() const { return announcer; }

private:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnFrame() override;

    void OnPointerDown(const PointerEvent& event);
    void OnPointerUp(const PointerEvent& event);
    /// Between two points of the overlay, in canvas units from the middle of the active screen.
    void CreateAnimSequence(Vector3 start, Vector3 end);

    float currentInactivityTime = 0;
    bool canCountTime = false;
    Ref<Image> tutorialFinger;
    Ref<Kestro::Gui::TutorialAnnouncer> announcer;
    Sequence tutorialSequence;
    bool _tutorialStarted = false;

    AUTHORED_FIELDS(SandTutorial, Behaviour);
};

}  // namespace Drennick
