/*
 * Declares registration functions that take the caller's registry by non-const reference, so that
 * additions land in it.
 */
#pragma once

#include "engine/engine.h"

namespace Kestro::Services {

void RegisterGameServicesTypes(TypeRegistry& types);
void RegisterBootTypes(TypeRegistry& types);

}  // namespace Kestro::Services
