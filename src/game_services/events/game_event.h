#pragma once

#include "framework/native/shared_event.h"
#include "game_services/forward.h"

namespace Kestro::Services {

/// An event of a group. Anyone subscribes, from any thread; only the group's own method raises it.
template <class... Args>
using GameEvent = General::SharedEvent<Args...>;

using TextArg = const std::string&;

}  // namespace Kestro::Services
