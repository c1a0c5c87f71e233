/*
 * Declares the one call that adds the builder's types to a registry.
 */
#pragma once

#include "engine/assets/type_registry.h"

namespace Modules::UiKit::Builder {

void RegisterBuilderTypes(TypeRegistry& types);

}  // namespace Modules::UiKit::Builder
