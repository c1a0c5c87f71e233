/*
 * Declares the one call that registers the app flow's types.
 */
#pragma once

#include "engine/engine.h"

namespace Kestro::Gui {

void RegisterAppFlowTypes(TypeRegistry& types);

}  // namespace Kestro::Gui
