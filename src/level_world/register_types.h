/*
 * Declares the one call that adds the level world's types to a registry.
 */
#pragma once

#include "engine/engine.h"

namespace Drennick {

void RegisterLevelWorldTypes(TypeRegistry& types);

}  // namespace Drennick
