/*
 * Picks one prize list when a visit begins and saves its index with the player, so the next visit
 * carries on after it. Coin prizes are built on request, and a claim goes either to the prize
 * helpers or to the currency service.
 */
#include "rewards/chests/custom_chest_room_settings.h"

#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "rewards/chests/list_rotation.h"
#include "rewards/pool/prizes.h"
#include "rewards/shop/shop_data.h"

namespace Kestro::Gui {

// bestPrizeOpenIndex is read through the member, because the parameter has already been moved
// from.
CustomChestRoomSettings::CustomChestRoomSettings(Ref<Services::IChestsService> chests,
                                                 Ref<Services::ICurrencyService> currency)
    : chestsService(std::move(chests)),
      currencyService(std::move(currency)),
      bestPrizeOpenIndex(chestsService->NineChests()->BestPrizeOpenIndex()) {
    const auto player = Services::ServicesHub::Instance()->PlayerDataService();
    const std::optional<int> index = NextUnfinishedList(rewardLists, player->CurrentNineChestsListIndex());
    // With everything won there is no index: the saved one stays as it is and the visit falls back
    // to list 0, DefaultPets.
    if (index) player->SetCurrentNineChestsListIndex(*index);
    rewardsPoolLists = {rewardLists[static_cast<std::size_t>(index.value_or(0))]};
}

std::vector<RewardPtr> CustomChestRoomSettings::CurrencyRewards() const {
    std::vector<RewardPtr> rewards;
    for (const auto& item : chestsService->NineChests()->GetCommonItems(currencyPrizesCount))
        rewards.push_back(Prizes::Coins(item->RewardAmount()));
    return rewards;
}

RewardPtr CustomChestRoomSettings::GetCurrencyForBestReward() const {
    return Prizes::Coins(Services::DataHub::Instance()->Shop()->ShopPremiumReward());
}

void CustomChestRoomSettings::OnClaimedCallback(const RewardPtr& reward) {
    if (reward->Type == RewardType::Content) return Prizes::ReceiveAndEquip(*reward, "chest_room");
    currencyService->EarnMoney(reward->Amount, "single_chest", "coins_chest");
}

void CustomChestRoomSettings::OnScreenHide() {
    Prizes::ReleaseOffers();
}

}  // namespace Kestro::Gui
