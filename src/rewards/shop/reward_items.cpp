/*
 * Gives the coin and ticket rewards their icons, their names and their payout. Both kinds pay the
 * same way, through `EarnMoney` on the currency service, and differ just in the texts and the
 * texture they pass.
 */
#include "rewards/shop/reward_items.h"

#include "advertising/game/rewarded_video_rewards.h"
#include "engine/render/sprite.h"
#include "game_services/services_hub.h"

namespace Drennick::Data::Shop::RewardItem {

using Kestro::Services::ServicesHub;
using Modules::Advertising::RewardedVideoRewards;

std::shared_ptr<Sprite> CoinsRewardItem::GetIcon() const {
    return Assets().Load<Sprite>("Textures/Common/icon_coin");
}

std::string CoinsRewardItem::GetRewardName() const {
    return RewardedVideoRewards::GetWithCoinsCount(RewardAmount());
}

// There is no failing path here: the result is true whatever the amount, 0 included.
bool CoinsRewardItem::TryGive() {
    ServicesHub::Instance()->CurrencyService()->EarnMoney(RewardAmount(), "single_chest", "coins_chest");
    return true;
}

std::shared_ptr<Sprite> TicketsRewardItem::GetIcon() const {
    return Assets().Load<Sprite>("Textures/Common/Common_Tickets");
}

std::string TicketsRewardItem::GetRewardName() const {
    return RewardedVideoRewards::GetWithTicketsCount(RewardAmount());
}

// No separate ticket balance is touched; the amount goes through the same call as coins.
bool TicketsRewardItem::TryGive() {
    ServicesHub::Instance()->CurrencyService()->EarnMoney(RewardAmount(), "ticket", "ticket");
    return true;
}

}  // namespace Drennick::Data::Shop::RewardItem
