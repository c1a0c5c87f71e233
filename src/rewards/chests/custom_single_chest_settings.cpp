/*
 * Supplies the single chest's prize list, its coin fallback and the handling of a claim.
 */
#include "rewards/chests/custom_single_chest_settings.h"

#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "rewards/chests/list_rotation.h"
#include "rewards/pool/prizes.h"
#include "rewards/shop/shop_data.h"

namespace Kestro::Gui {

using Services::ServicesHub;

CustomSingleChestSettings::CustomSingleChestSettings(const Services::RewardItemPtr& item)
    : itemIcon(item ? item->GetIcon() : nullptr) {}

// Not a plain getter: each call moves the saved index on. From saved index 0, with no list
// finished, one call gives DefaultConnectors and the next DefaultPets. Once all is won the index
// stays put and list 0 is returned.
std::vector<std::string> CustomSingleChestSettings::RewardPoolLists() {
    const auto player = ServicesHub::Instance()->PlayerDataService();
    const std::optional<int> index = NextUnfinishedList(rewardLists, player->CurrentChestsListIndex());
    if (index) player->SetCurrentChestsListIndex(*index);
    return {rewardLists[static_cast<std::size_t>(index.value_or(0))]};
}

RewardPtr CustomSingleChestSettings::GetCurrencyForReward() const {
    return Prizes::Coins(Services::DataHub::Instance()->Shop()->AdReward());
}

void CustomSingleChestSettings::OnClaimedCallback(const RewardPtr& reward) {
    if (reward->Type == RewardType::Content) return Prizes::ReceiveAndEquip(*reward, "single_chest");
    // The amount is also part of the last argument: 50 coins are reported as coins_50.
    ServicesHub::Instance()->CurrencyService()->EarnMoney(reward->Amount, "single_chest",
                                                          fmt::format("coins_{}", reward->Amount));
}

void CustomSingleChestSettings::OnScreenHide(bool) {
    Prizes::ReleaseOffers();
}

}  // namespace Kestro::Gui
