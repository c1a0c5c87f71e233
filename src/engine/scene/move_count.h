#pragma once

#include <cstdint>

namespace Engine {

/// Rises whenever a transform moves whose world pose has been read since its last move. While it stands still, nothing
/// that was worked out from world poses is out of date.
std::uint64_t TransformMoveCount();

}  // namespace Engine
