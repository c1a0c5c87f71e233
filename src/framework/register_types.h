#pragma once

#include "engine/engine.h"

namespace Modules::General {

void RegisterFrameworkTypes(TypeRegistry& types);

/// What the framework sets up at launch, before the first scene is made.
void RuntimeInitialize();

}  // namespace Modules::General
