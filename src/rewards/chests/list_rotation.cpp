/*
 * Finds where a rotation of prize lists continues, passing over lists already received; the check
 * of the whole content database comes first and ends the search when nothing is left.
 */
#include "rewards/chests/list_rotation.h"

#include "rewards/pool/custom_content_database.h"
#include "rewards/pool/rewards_pool.h"

namespace Kestro::Gui {

std::optional<int> NextUnfinishedList(std::span<const char* const> lists, int lastIndex) {
    if (CustomContentDatabase::Service()->IsAllItemsReceived()) return std::nullopt;
    const auto isFinished = [&](std::size_t index) { return IsListReceived(*RewardsPool::Service(), lists[index]); };
    return static_cast<int>(NextUnfinished(lists.size(), lastIndex, isFinished));
}

}  // namespace Kestro::Gui
