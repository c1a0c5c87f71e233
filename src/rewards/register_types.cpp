#include "rewards/register_types.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/startup/initialization_queue.h"
#include "rewards/chests/chests_data.h"
#include "rewards/meta_shop/buy_tickets_button.h"
#include "rewards/meta_shop/meta_shop_data.h"
#include "rewards/pool/custom_content_database.h"
#include "rewards/pool/custom_rewards_pool.h"
#include "rewards/pool/prize_pool.h"
#include "rewards/roulette/custom_roulette_screen.h"
#include "rewards/roulette/roulette_element.h"
#include "rewards/roulette/roulette_prizes_data.h"
#include "rewards/roulette/roulette_reward_info.h"
#include "rewards/shop/power_meter_data.h"
#include "rewards/shop/shop_data.h"
#include "rewards/shop/shop_unlock_observer.h"
#include "rewards/shop/skin_reward_items.h"
#include "rewards/unlock/ui_popup_unlock.h"

namespace Kestro::Gui {

namespace {

void RegisterPoolTypes(TypeRegistry& types) {
    types.Add<ContentItem, CustomContentItem, DefaultContentDatabase, CustomContentDatabase>();
    types.Add<RewardsPool, CustomRewardsPool, PrizePoolManager>();
    Modules::General::QueuedType::Register<CustomContentDatabase, CustomRewardsPool>();
}

void RegisterShopTypes(TypeRegistry& types) {
    using namespace Drennick::Data;
    using namespace Shop::RewardItem;
    types.Add<Shop::ShopData, PowerMeter::PowerMeterData, Chests::ChestsData, Services::ShopUnlockObserver>();
    types.Add<MetaShop::MetaShopData, BuyTicketsButton>();
    types.AddAs<Roulette::RouletteData>("RoulettePrizesData");
    types.Add<CoinsRewardItem, TicketsRewardItem, PlumberSkinRewardItemAsset, ConnectorRewardItemAsset,
              PetRewardItemAsset>();
}

void RegisterRouletteTypes(TypeRegistry& types) {
    types.Add<RouletteData, RouletteElement, RouletteScreen, CustomRouletteScreen>();
    Drennick::Roulette::RegisterRewardInfoTypes(types);
}

void RegisterUnlockTypes(TypeRegistry& types) {
    types.Add<UiPopupUnlock, Drennick::Gui::CustomUiPopupUnlock>();
}

}  // namespace

void RegisterRewardsTypes(TypeRegistry& types) {
    RegisterPoolTypes(types);
    RegisterShopTypes(types);
    RegisterRouletteTypes(types);
    RegisterUnlockTypes(types);
}

}  // namespace Kestro::Gui
