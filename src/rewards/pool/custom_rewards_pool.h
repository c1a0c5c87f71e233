#pragma once

#include "rewards/pool/rewards_pool.h"

namespace Kestro::Gui {


/// The game's pool: each key goes round its lists instead of offering the same entry until it is taken, and a
/// reservation lasts only while its screen is up.
class CustomRewardsPool : public RewardsPool {
public:
    /// The locator's pool, which in the game is one of these.
    static Ref<CustomRewardsPool> Service() { return RewardsPool::Service().As<CustomRewardsPool>(); }

    /// The authored ids, whatever overrides them.
    const std::vector<std::string>& InitiallyOpenedRewardsIdsCustom() const { return initiallyOpenedRewardsIds; }

    using RewardsPool::GetNextReward;
    DrawnReward GetNextReward(const std::string& meta, const ListNames& fromLists, bool skipReserved = false, bool dontReserve = false) override;
    /// Gives up the reservations of what was drawn from several lists since the last call.
    void ClearCachedRewards();

private:
    DrawnReward Scan(const std::string& meta, const std::vector<RewardInfo>& list) override;

    std::vector<DrawnReward> cachedRewards;
    std::map<std::string, std::size_t> rewardIndexes;  ///< One cursor for all the lists of a key.

    AUTHORED_FIELDS(CustomRewardsPool, RewardsPool);
};

}  // namespace Kestro::Gui
