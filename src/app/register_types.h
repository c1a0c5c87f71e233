#pragma once

#include "engine/engine.h"

namespace App {

/// Registers every type that content may name.
void RegisterAllTypes(TypeRegistry& types);

}  // namespace App
