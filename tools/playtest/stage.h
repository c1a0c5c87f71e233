#pragma once

#include "engine/engine.h"

namespace Playtest {

/// Puts a template alone before a camera. `size` is half the view's height; both default to what frames it.
void ShowTemplate(const std::string& path, std::optional<float> size, std::optional<Vector2> center);

}  // namespace Playtest
