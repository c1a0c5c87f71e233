#pragma once

#include <span>

#include "engine/engine.h"

namespace Kestro::Gui {

/// The index of the next list after `lastIndex` that still has something to give; nothing once all is won.
std::optional<int> NextUnfinishedList(std::span<const char* const> lists, int lastIndex);

}  // namespace Kestro::Gui
