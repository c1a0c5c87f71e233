/*
 * Builds coin rewards, marks and equips won collectibles, and releases what a reward screen held,
 * through the pool, the catalogue and the player's data.
 */
#include "rewards/pool/prizes.h"

#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "rewards/pool/content_database.h"
#include "rewards/pool/custom_rewards_pool.h"
#include "rewards/shop/shop_data.h"

namespace Kestro::Gui::Prizes {

RewardPtr Coins(int amount) {
    const RewardPtr reward = Reward::CreateCurrencyReward(amount, Services::DataHub::Instance()->Shop()->CoinsIcon());
    // Coins have no catalogue item to fall back on, so without this their inactive icon would be
    // null.
    reward->SetInactiveIcon(reward->Icon());
    return reward;
}

void ReceiveAndEquip(const Reward& reward, const std::string& reason) {
    RewardsPool::Service()->MarkAsReceived(reward.Id);
    Services::ServicesHub::Instance()->PlayerDataService()->Skins()->SetSkinByRewardId(reward.Id, reason);
}

void ReleaseOffers() {
    CustomRewardsPool::Service()->ClearCachedRewards();
    IContentDatabase::Service()->Unload();
}

}  // namespace Kestro::Gui::Prizes
