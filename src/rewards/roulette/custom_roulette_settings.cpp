/*
 * Answers the wheel's questions about slots and money from the data hub and the player's services,
 * and pays out the claimed prize.
 */
#include "rewards/roulette/custom_roulette_settings.h"

#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "rewards/pool/custom_rewards_pool.h"
#include "rewards/pool/prizes.h"
#include "rewards/roulette/roulette_prizes_data.h"

namespace Kestro::Gui {

using Services::DataHub;
using Services::ServicesHub;

CustomRouletteSettings::CustomRouletteSettings(bool isFirstAppearance)
    : isFirstAppearance(isFirstAppearance), coinRewards(DataHub::Instance()->Roulette()->CoinRewards()) {}

std::vector<std::string> CustomRouletteSettings::GetRewardPoolListsSlot(int itemSlot) const {
    return DataHub::Instance()->Roulette()->GetRewardsType(itemSlot);
}

RewardPtr CustomRouletteSettings::GetRewardForSlot(int slot) const {
    if (coinRewards.empty()) throw ContentError("The roulette has no coin rewards");
    // Slots wrap round the amounts: with four of them, slot 5 gives index 1. The check above keeps
    // the modulo from dividing by zero.
    return Prizes::Coins(coinRewards[static_cast<std::size_t>(slot) % coinRewards.size()]);
}

int CustomRouletteSettings::GetCurrency() const {
    return ServicesHub::Instance()->CurrencyService()->GetMoney();
}

// Any type other than Content is paid as money. The first-spin flag is cleared by a claim, and
// only for settings built for a first appearance.
void CustomRouletteSettings::OnRewardClaimed(const RewardPtr& reward) {
    if (reward->Type == RewardType::Content) {
        Prizes::ReceiveAndEquip(*reward, "roulette");
    } else {
        ServicesHub::Instance()->CurrencyService()->EarnMoney(reward->Amount, "roulette", "roulette");
    }
    if (isFirstAppearance) ServicesHub::Instance()->PlayerDataService()->SetIsFirstRouletteSpin(false);
}

void CustomRouletteSettings::OnScreenHide() {
    CustomRewardsPool::Service()->ClearCachedRewards();
}

}  // namespace Kestro::Gui
