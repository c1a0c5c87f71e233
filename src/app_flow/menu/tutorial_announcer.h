#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Engine {
class Text;
}

namespace Kestro::Gui {

/// A tutorial's caption, which fades in and then pulses.
class TutorialAnnouncer : public Behaviour {
public:
    /// `text` is a string table's key. The pulse starts after `delay`, and takes `bounceTime` each way.
    void Initialize(const std::string& text, float delay, float maxTextSize, float bounceTime);
    /// A paused caption is hidden.
    void SetPauseState(bool isPaused);
    void Stop() { announcerSequence.Kill(); }

private:
    Ref<Text> lable;
    float sequenceDelay = 0;
    Sequence announcerSequence;
    Tween waitTween;

    AUTHORED_FIELDS(TutorialAnnouncer, Behaviour, lable, sequenceDelay);
};

}  // namespace Kestro::Gui
