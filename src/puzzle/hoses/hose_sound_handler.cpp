/*
 * Starts the hose sound on touch and stops it on release; in between, OnFrame decides whether it
 * is heard or paused. Drag calls only leave a distance in delta for OnFrame to weigh. The
 * full-stretch flag, set from outside, takes precedence: the sound keeps playing and the phone
 * vibrates.
 */
#include "puzzle/hoses/hose_sound_handler.h"

#include "puzzle/puzzle_services.h"

namespace Drennick::Pipes {

void HoseSoundHandler::OnFingerTouch(Vector2 touchPosition) {
    isSoundEnded = false;
    currentTouchPosition = touchPosition;
    audioSourceWrapper = ServicesHub::Instance()->Sounds()->Play("hose");
    const Ref<Component> source = audioSourceWrapper.As<Component>();
    sourceWrapperObject = source ? source->GetObject() : nullptr;
    currentSignalTimer = -1;
}

void HoseSoundHandler::OnFingerDrag(Vector2 touchPosition) {
    delta = glm::distance(currentTouchPosition, touchPosition);
}

void HoseSoundHandler::OnFingerTouchEnd() {
    isSoundEnded = true;
    ServicesHub::Instance()->Sounds()->Stop(audioSourceWrapper);
    shouldSignalHoseMaxLengthReached = false;
}

void HoseSoundHandler::OnFrame() {
    if (isSoundEnded) return;
    if (shouldSignalHoseMaxLengthReached) {
        // The timer is -1 after a press, so the first pulse comes at once; later ones follow about
        // 0.5 s apart.
        if (currentSignalTimer < 0) {
            Vibrate(HapticType::MediumImpact);
            currentSignalTimer = MaxLengthSignalPeriod;
        }
        currentSignalTimer -= Time::Delta();
        if (sourceWrapperObject && isPaused) SetPaused(false);
        return;
    }
    if (sourceWrapperObject) {
        if (delta <= sensitivity) {
            SetPaused(true);
        } else if (isPaused) {
            SetPaused(false);
        }
    }
    // If no drag arrives before the next frame, -1 falls below the sensitivity and the sound
    // pauses.
    delta = -1;
}

void HoseSoundHandler::SetPaused(bool paused) {
    const Ref<Kestro::Services::ISoundsService> sounds = ServicesHub::Instance()->Sounds();
    if (paused) {
        sounds->Pause(audioSourceWrapper);
    } else {
        sounds->Unpause(audioSourceWrapper);
    }
    isPaused = paused;
}

}  // namespace Drennick::Pipes
