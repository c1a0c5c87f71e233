/*
 * Rotates draws through a list and remembers what multi-list draws gave, so that their
 * reservations can be released together.
 */
#include "rewards/pool/custom_rewards_pool.h"

namespace Kestro::Gui {


DrawnReward CustomRewardsPool::GetNextReward(const std::string& meta, const ListNames& fromLists, bool skipReserved, bool dontReserve) {
    return cachedRewards.emplace_back(RewardsPool::GetNextReward(meta, fromLists, skipReserved, dontReserve));
}

void CustomRewardsPool::ClearCachedRewards() {
    // The exchange empties the cache before the loop. Failed draws are cached too, hence the check
    // inside.
    for (const DrawnReward& reward : std::exchange(cachedRewards, {})) {
        if (reward) UnreserveReward(reward->id);
    }
}

DrawnReward CustomRewardsPool::Scan(const std::string& meta, const std::vector<RewardInfo>& list) {
    std::size_t& cursor = rewardIndexes[meta];
    for (std::size_t step = 0; step < list.size(); ++step) {
        // The cursor may equal the list's size: at 3 in a list of three, the scan tries 0, 1, 2.
        const std::size_t index = (cursor + step) % list.size();
        if (!Qualifies(list[index], meta)) continue;
        cursor = index + 1;
        return list[index];
    }
    return std::nullopt;
}

}  // namespace Kestro::Gui
