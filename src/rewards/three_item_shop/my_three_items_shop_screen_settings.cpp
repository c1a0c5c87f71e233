/*
 * Supplies the shop screen with prices, coin rewards, skin lists and money operations, drawn from
 * the game's services. Each group of three list requests shares one kind of skin, and the kind is
 * stored with the player's data so that the rotation carries on from there. Opened rewards are
 * paid out as coins or received and equipped, and closing the screen releases the offers.
 */
#include "rewards/three_item_shop/my_three_items_shop_screen_settings.h"

#include "game_services/boot/game_manager.h"
#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "rewards/pool/custom_content_database.h"
#include "rewards/pool/prizes.h"
#include "rewards/pool/rewards_pool.h"
#include "rewards/shop/shop_data.h"

using namespace Kestro::Gui;
using namespace Kestro::Services;

namespace {

// Passed along with both earned coins and received items to name where they came from.
constexpr const char* source = "three_item_shop";

}  // namespace

bool MyThreeItemsShopScreenSettings::IsShopAvailable() const {
    return !CustomContentDatabase::Service()->IsAllItemsReceived();
}

std::vector<MyThreeItemsShopScreenSettings::RewardInfo> MyThreeItemsShopScreenSettings::GetRewardInfos() const {
    const auto shop = DataHub::Instance()->Shop();
    std::vector<RewardInfo> infos(itemsCount);
    infos[0].price = infos[2].price = shop->ShopBuyFirstSlotPrice();
    infos[1].price = shop->ShopBuySecondSlotPrice();
    return infos;
}

RewardPtr MyThreeItemsShopScreenSettings::GetCurrencuRewardForSlot(int index) const {
    const auto shop = DataHub::Instance()->Shop();
    // Any index other than 0 or 1 gets the premium amount.
    return Prizes::Coins(index == 0   ? shop->ShopFirstSlot()
                         : index == 1 ? shop->ShopSecondSlot()
                                      : shop->ShopPremiumReward());
}

std::vector<std::string> MyThreeItemsShopScreenSettings::GetRewardPoolList(int index) {
    const auto player = ServicesHub::Instance()->PlayerDataService();
    // A kind is finished only when both its default and its premium list are received; the slot
    // lists with 50 and 100 in their names are not consulted.
    const auto isFinished = [](std::size_t kind) {
        IRewardsPool& pool = *RewardsPool::Service();
        return IsListReceived(pool, rewardLists[kind]) && IsListReceived(pool, premiumRewardLists[kind]);
    };
    // The counter is tested before it grows: calls 0, 3 and 6 choose a kind, while 1, 2, 4 and 5
    // keep it, so the three slots of a visit match.
    if (currentItemsCount++ % itemsCount == 0)
        typeIndex = NextUnfinished(rewardLists.size(), player->ThreeItemsShopType(), isFinished);
    player->SetThreeItemsShopType(static_cast<int>(typeIndex));
    // For example, index 0 with typeIndex 1 gives "ShopConnectors50". An index outside 0 to 2
    // throws from at().
    return {listBySlots.at(static_cast<std::size_t>(index))[typeIndex]};
}

void MyThreeItemsShopScreenSettings::UnlockItem(const RewardPtr& reward) {
    const auto hub = ServicesHub::Instance();
    if (reward->Type == RewardType::Currency) return hub->CurrencyService()->EarnMoney(reward->Amount, source, source);
    Prizes::ReceiveAndEquip(*reward, source);
    // Raised after the item is received and equipped, so listeners meet the new state.
    hub->GameEventService()->ShopEvents().SelectItem();
}

void MyThreeItemsShopScreenSettings::OnScreenHideAction() {
    Prizes::ReleaseOffers();
}

Ref<Transform> MyThreeItemsShopScreenSettings::Root() const {
    return GameManager::Instance()->GameRoot();
}

int MyThreeItemsShopScreenSettings::GetMoney() const {
    return ServicesHub::Instance()->CurrencyService()->GetMoney();
}

void MyThreeItemsShopScreenSettings::SpendMoney(int amount, const std::string& rewardId) {
    ServicesHub::Instance()->CurrencyService()->SpendMoney(amount, rewardId);
}
