#include "rewards/shop/reward_items.h"

#include "engine/render/sprite.h"
#include "game_services/services_hub.h"

namespace Drennick::Data::Shop::RewardItem {


using Kestro::Services::ServicesHub;

std::shared_ptr<Sprite> CoinsRewardItem::GetIcon() const {
    return Assets().Load<Sprite>("Textures/Common/icon_coin");
}

std::string CoinsRewardItem::GetRewardName() const {
    return "coins_" + std::to_string(RewardAmount());  // PENDING: RewardedVideoRewards::GetWithCoinsCount
}

bool CoinsRewardItem::TryGive() {
    ServicesHub::Instance()->CurrencyService()->EarnMoney(RewardAmount(), "single_chest", "coins_chest");
    return true;
}

std::shared_ptr<Sprite> TicketsRewardItem::GetIcon() const {
    return Assets().Load<Sprite>("Textures/Common/Common_Tickets");
}

std::string TicketsRewardItem::GetRewardName() const {
    return "tickets_" + std::to_string(RewardAmount());  // PENDING: RewardedVideoRewards::GetWithTicketsCount
}

bool TicketsRewardItem::TryGive() {
    ServicesHub::Instance()->CurrencyService()->EarnMoney(RewardAmount(), "ticket", "ticket");
    return true;
}

}  // namespace Drennick::Data::Shop::RewardItem
