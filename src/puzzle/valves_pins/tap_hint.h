#pragma once

#include "engine/tween/tween.h"

namespace Kestro::Gui {
class TutorialAnnouncer;
}

namespace Drennick::Pipes {

/// The pulsing hand and the caption that teach the player to tap something.
class TapHint {
public:
    /// `duration` is half a beat. There is a caption only where the active segment has a place for one.
    void Show(const Owner& owner, const Ref<SceneObject>& tapHand, const std::string& textKey, float duration,
              float bounceSize);
    /// Fades the hand away and removes the caption.
    void Dismiss(const Owner& owner);
    void RemoveCaption();

private:
    void Beat(const Owner& owner, Vector3 swollen, float duration);
    void ShowCaption(const std::string& textKey, float bounceTime);

    Ref<SceneObject> hand;
    Vector3 initScale{1};
    Sequence sequence;
    Ref<Kestro::Gui::TutorialAnnouncer> announcer;
};

}  // namespace Drennick::Pipes
