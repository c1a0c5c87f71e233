/*
 * Declares the single entry point through which the analytics module registers its types.
 */
#pragma once

#include "engine/engine.h"

namespace Modules::Analytics {

void RegisterAnalyticsTypes(TypeRegistry& types);

}  // namespace Modules::Analytics
