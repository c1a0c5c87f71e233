/*
 * Declares the one call that registers the puzzle's types.
 */
#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {

void RegisterPuzzleTypes(TypeRegistry& types);

}  // namespace Drennick::Pipes
