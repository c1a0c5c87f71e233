/*
 * Declares the one call that registers the rewards types.
 */
#pragma once

#include "engine/engine.h"

namespace Kestro::Gui {


void RegisterRewardsTypes(TypeRegistry& types);

}  // namespace Kestro::Gui
