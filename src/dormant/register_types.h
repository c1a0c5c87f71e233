#pragma once

#include "engine/engine.h"

namespace Modules::Arbel {

/// The types of the dormant modules, for whoever links them.
void RegisterDormantTypes(TypeRegistry& types);

}  // namespace Modules::Arbel
