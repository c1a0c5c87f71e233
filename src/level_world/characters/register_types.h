/*
 * Declares the function that registers the character types in the caller's registry.
 */
#pragma once

#include "engine/engine.h"

namespace Drennick {

void RegisterCharacterTypes(TypeRegistry& types);

}  // namespace Drennick
