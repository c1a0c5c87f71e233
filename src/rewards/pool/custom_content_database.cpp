/*
 * Answers from the rewards pool's received marks whether one collectible, or every entry of the
 * six reward lists, has been received.
 */
#include "rewards/pool/custom_content_database.h"

#include "rewards/pool/rewards_pool.h"

namespace Kestro::Gui {


bool CustomContentItem::IsReceived() const {
    return RewardsPool::Service()->IsReceived(Id());
}

bool CustomContentDatabase::IsAllItemsReceived() const {
    return std::ranges::all_of(allRewardLists, [](const char* list) { return IsListReceived(*RewardsPool::Service(), list); });
}

}  // namespace Kestro::Gui
