/*
 * Staggers the shrinking of loose pieces with tweens and switches each one off at its end;
 * ResetState undoes this at any stage.
 */
#include "level_world/objects/fractures_handler.h"

#include "engine/tween/tween.h"

namespace Drennick {

void FracturesHandler::StartTimer() {
    for (const Ref<Transform>& piece : pieces) {
        // With the default delay of 2.5, a random 0.3 starts this piece at 2.8 seconds and
        // switches it off at 3.6.
        Tween::Scale(this, piece, 0.05f, fadeDuration)
            .SetDelay(fadeDelay + Random::Range(0.0f, 0.5f))
            .OnComplete([piece] { piece->GetObject()->SetActive(false); });
    }
}

void FracturesHandler::ResetState() {
    for (const Ref<Transform>& piece : pieces) {
        if (!piece) continue;
        Tween::KillByTarget(piece);
        piece->SetLocalScale(Vector3(1));
        piece->GetObject()->SetActive(true);
    }
}

}  // namespace Drennick
