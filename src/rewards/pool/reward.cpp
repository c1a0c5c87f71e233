/*
 * Builds rewards from coins, catalogue items, pool entries or a fresh draw. A pool draw gives an
 * entry, the entry's id finds the item, and the item fills the reward; an empty draw or an unknown
 * id ends in null.
 */
#include "rewards/pool/reward.h"

#include "rewards/pool/content_database.h"
#include "rewards/pool/rewards_pool.h"

namespace Kestro::Gui {


RewardPtr Reward::CreateCurrencyReward(int amount, std::shared_ptr<Sprite> icon) {
    // The type keeps its default, currency, and the item stays null.
    const auto reward = std::make_shared<Reward>();
    reward->Amount = amount;
    reward->icon = std::move(icon);
    return reward;
}

RewardPtr Reward::CreateFromContentItem(std::shared_ptr<IContentItem> item) {
    const auto reward = std::make_shared<Reward>();
    // The item must not be null, and is read before it is moved from.
    reward->Id = item->Id();
    reward->Type = RewardType::Content;
    reward->IsPremium = item->IsPremium();
    reward->DisplayName = item->DisplayName();
    reward->Item = std::move(item);
    return reward;
}

RewardPtr Reward::CreateFromRewardInfo(const RewardInfo& info) {
    const std::shared_ptr<IContentItem> item = IContentDatabase::Service()->Get(info.id);
    return item ? CreateFromContentItem(item) : nullptr;
}

RewardPtr Reward::CreateFromPool(const std::string& meta, const std::vector<std::string>& lists, bool skipReserved, bool shouldReserve) {
    // The pool's flag has the opposite sense, hence the negation.
    const DrawnReward drawn = RewardsPool::Service()->GetNextReward(meta, lists, skipReserved, !shouldReserve);
    return drawn ? CreateFromRewardInfo(*drawn) : nullptr;
}

}  // namespace Kestro::Gui
