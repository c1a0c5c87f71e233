#pragma once

#include "engine/engine.h"

namespace Modules::General {

void RegisterFrameworkTypes(TypeRegistry& types);

}  // namespace Modules::General
