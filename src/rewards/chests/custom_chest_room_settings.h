/*
 * Holds the choices that stay fixed for a visit, the prize list and the best prize's place, while
 * money, keys and coin prizes are asked for again at each call. The constructor makes both
 * choices, and the setters can replace them.
 */
#pragma once

#include "game_services/meta/chests_service.h"
#include "game_services/player/currency_service.h"
#include "rewards/chests/chest_room_settings.h"

namespace Kestro::Gui {

/// One visit of the game's chest room. From visit to visit the best prize is a pet, a plumber, a connector.
class CustomChestRoomSettings : public IChestRoomSettings {
public:
    CustomChestRoomSettings(Ref<Services::IChestsService> chestsService,
                            Ref<Services::ICurrencyService> currencyService);

    bool ShouldSkipReservedReward() const override { return true; }
    bool ShouldReserveReward() const override { return false; }
    std::vector<RewardPtr> CurrencyRewards() const override;
    std::vector<std::string> RewardsPoolLists() const override { return rewardsPoolLists; }
    void SetRewardsPoolLists(std::vector<std::string> value) { rewardsPoolLists = std::move(value); }
    int BestPrizeOpenIndex() const override { return bestPrizeOpenIndex; }
    void SetBestPrizeOpenIndex(int value) { bestPrizeOpenIndex = value; }
    RewardPtr GetCurrencyForBestReward() const override;
    int GetMoney() const override { return currencyService->GetMoney(); }
    int GetKeys() const override { return currencyService->GetKeys(); }
    void AddKeys(int count) override { currencyService->EarnKeys(count); }
    void OnClaimedCallback(const RewardPtr& reward) override;
    void OnScreenHide() override;

private:
    // The player's saved index points into this order, so moving an entry changes which list a
    // saved index stands for.
    static constexpr std::array rewardLists{"DefaultPets", "DefaultPlumbers", "DefaultConnectors"};
    static constexpr int currencyPrizesCount = 8;

    // Must stay declared before bestPrizeOpenIndex, whose initializer reads it: members are
    // initialized in order of declaration.
    Ref<Services::IChestsService> chestsService;
    Ref<Services::ICurrencyService> currencyService;
    int bestPrizeOpenIndex;
    std::vector<std::string> rewardsPoolLists;
};

}  // namespace Kestro::Gui
