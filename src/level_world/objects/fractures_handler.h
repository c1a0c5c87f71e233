#pragma once

#include "engine/engine.h"

namespace Drennick {

/// On a shattered root: shrinks its pieces away, each at a time of its own.
class FracturesHandler : public Behaviour {
public:
    void StartTimer();
    void ResetState();

private:
    void OnDeactivated() override { ResetState(); }

    std::vector<Ref<Transform>> pieces;
    float fadeDelay = 2.5f;
    float fadeDuration = 0.8f;

    AUTHORED_FIELDS(FracturesHandler, Behaviour, pieces, fadeDelay, fadeDuration);
};

}  // namespace Drennick
