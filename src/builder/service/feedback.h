#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// Silent while there is no sound manager.
void PlaySound(const std::string& key);
void PlayLightImpact();
void PlayMediumImpact();

}  // namespace Modules::UiKit::Builder
