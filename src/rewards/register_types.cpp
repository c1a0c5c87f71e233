/*
 * Adds the rewards types to a TypeRegistry. RegisterRewardsTypes is the way in and hands the same
 * registry to one helper per area: pools, shops, trophies, roulette, chests and the unlock popup.
 * Add takes types as they are, while AddAs gives a type an explicit name, used here where names
 * would otherwise meet. The pool helper also enters two types in the start-up queue.
 */
#include "rewards/register_types.h"

#include "engine/animation/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/startup/initialization_queue.h"
#include "level_world/characters/meta/meta_characters_controller.h"
#include "rewards/chests/chest_animator.h"
#include "rewards/chests/chest_item.h"
#include "rewards/chests/chests_data.h"
#include "rewards/chests/custom_chest_screens.h"
#include "rewards/chests/keys_panel.h"
#include "rewards/chests/reward_tickets_panel.h"
#include "rewards/meta_shop/buy_tickets_button.h"
#include "rewards/meta_shop/meta_shop_data.h"
#include "rewards/pool/custom_content_database.h"
#include "rewards/pool/custom_rewards_pool.h"
#include "rewards/pool/prize_pool.h"
#include "rewards/previews/gallery_screen_item_preview_manager.h"
#include "rewards/roulette/custom_roulette_screen.h"
#include "rewards/roulette/roulette_element.h"
#include "rewards/roulette/roulette_info_element.h"
#include "rewards/roulette/roulette_prizes_data.h"
#include "rewards/roulette/roulette_reward_info.h"
#include "rewards/shop/power_meter_data.h"
#include "rewards/shop/shop_data.h"
#include "rewards/shop/shop_unlock_observer.h"
#include "rewards/shop/skin_reward_items.h"
#include "rewards/three_item_shop/custom_three_item_shop_view.h"
#include "rewards/three_item_shop/my_three_items_shop_screen.h"
#include "rewards/unlock/late_geometry_renderer.h"
#include "rewards/unlock/trophy_animator.h"
#include "rewards/unlock/trophy_roots.h"
#include "rewards/unlock/ui_popup_unlock.h"

namespace Kestro::Gui {

namespace {

void RegisterPoolTypes(TypeRegistry& types) {
    types.Add<ContentItem, CustomContentItem, DefaultContentDatabase, CustomContentDatabase>();
    types.Add<RewardsPool, CustomRewardsPool, PrizePoolManager>();
    // Of the types added above, just these two also join the queue; the plain RewardsPool and
    // DefaultContentDatabase do not.
    Modules::General::QueuedType::Register<CustomContentDatabase, CustomRewardsPool>();
}

// The using directives stay inside the function, so the names they bring in cannot clash with
// those the other helpers use unqualified, such as RouletteData.
void RegisterShopTypes(TypeRegistry& types) {
    using namespace Drennick::Data;
    using namespace Shop::RewardItem;
    types.Add<Shop::ShopData, PowerMeter::PowerMeterData, Chests::ChestsData, Services::ShopUnlockObserver>();
    types.Add<MetaShop::MetaShopData, BuyTicketsButton>();
    types.Add<Screens::Shop::Previews::GalleryScreenItemPreviewManager>();
    // RegisterRouletteTypes adds another type called RouletteData, hence the explicit name for
    // this one.
    types.AddAs<Roulette::RouletteData>("RoulettePrizesData");
    types.Add<CoinsRewardItem, TicketsRewardItem, PlumberSkinRewardItemAsset, ConnectorRewardItemAsset,
              PetRewardItemAsset>();
}

void RegisterThreeItemShopTypes(TypeRegistry& types) {
    using namespace Modules::UiKit;
    types.Add<ThreeItemShopRewardSlot, ThreeItemShopView, ThreeItemShopScreenBase>();
    types.Add<CustomThreeItemShopView, MyThreeItemsShopScreen>();
}

void RegisterTrophyTypes(TypeRegistry& types) {
    // The builder has trophies of its own, under these names.
    using namespace Drennick::Trophies;
    types.AddAs<TrophyRoots>("LobbyTrophyRoots");
    types.AddAs<TrophyAnimator>("LobbyTrophyAnimator");
    // This name drops the word Animator, so it cannot be derived by putting Lobby before the class
    // name.
    types.AddAs<TrophyAnimatorAppearanceStateBehaviour>("LobbyTrophyAppearanceStateBehaviour");
}

void RegisterChestTypes(TypeRegistry& types) {
    types.Add<ChestStateBehaviour, ChestAnimator, ChestItem, KeysPanel, UiScreenChestRoom, UiScreenSingleChest>();
    types.Add<Drennick::Gui::CustomUIScreenChestRoom, Drennick::Gui::CustomUIScreenSingleChest,
              Drennick::Gui::RewardTicketsPanel>();
}

void RegisterRouletteTypes(TypeRegistry& types) {
    // RouletteElement here is not the Drennick::Roulette one, which is added next under a name of
    // its own.
    types.Add<RouletteData, RouletteElement, RouletteScreen, CustomRouletteScreen>();
    // The slot view of the kind model, beside the kit's own.
    types.AddAs<Drennick::Roulette::RouletteElement>("RouletteInfoElement");
    Drennick::Roulette::RegisterRewardInfoTypes(types);
}

void RegisterUnlockTypes(TypeRegistry& types) {
    types.Add<UiPopupUnlock, Drennick::Gui::CustomUiPopupUnlock, LateGeometryRenderer>();
}

}  // namespace

// The helpers are local to this source, so a new one has to be called here or its types stay
// unregistered.
void RegisterRewardsTypes(TypeRegistry& types) {
    RegisterPoolTypes(types);
    RegisterShopTypes(types);
    RegisterThreeItemShopTypes(types);
    RegisterTrophyTypes(types);
    RegisterRouletteTypes(types);
    RegisterChestTypes(types);
    RegisterUnlockTypes(types);
}

}  // namespace Kestro::Gui
