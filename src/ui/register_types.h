#pragma once

#include "engine/engine.h"

namespace Modules::UiKit {

void RegisterUiTypes(TypeRegistry& types);

// The parts of the above.
void RegisterUiScreenTypes(TypeRegistry& types);
void RegisterUiWidgetTypes(TypeRegistry& types);

}  // namespace Modules::UiKit
