/*
 * Declares the function that registers the advertising types with a type registry.
 */
#pragma once

#include "engine/engine.h"

namespace Modules::Advertising {

void RegisterAdvertisingTypes(TypeRegistry& types);

}  // namespace Modules::Advertising
