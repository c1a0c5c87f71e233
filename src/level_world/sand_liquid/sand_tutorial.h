#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"
#include "engine/ui/input/pointer_handlers.h"

namespace Drennick {

/// A finger that shows how to dig, until the component is disabled or destroyed.
class SandTutorial : public Behaviour {
public:
    /// Between two world points. Always true.
    bool TryPlayTutorial(Vector3 startPoint, Vector3 endPoint);
    void StopTutorial();
    void SetTutorialPausedState(bool isPaused);

    AUTHORED_FIELDS(SandTutorial, Behaviour);
};

}  // namespace Drennick
