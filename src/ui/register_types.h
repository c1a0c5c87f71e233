#pragma once

#include "engine/engine.h"

namespace Modules::UiKit {

void RegisterUiTypes(TypeRegistry& types);

}  // namespace Modules::UiKit
