#pragma once

#include "engine/engine.h"

namespace Engine {
class Camera;
}

namespace Drennick {

/// The camera that shows the play area: the game manager's, or the main one where the game runs without it.
Ref<Camera> GameCamera();

}  // namespace Drennick
