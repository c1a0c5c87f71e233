/*
 * Describes an eight-slot wheel to the roulette screen, with fixed answers given inline and those
 * that need data or services defined in the source file.
 */
#pragma once

#include "rewards/roulette/roulette_settings.h"

namespace Kestro::Gui {

/// The game's wheel: four amounts of coins and four collectibles, new every twelve hours.
class CustomRouletteSettings : public IRouletteSettings {
public:
    explicit CustomRouletteSettings(bool isFirstAppearance);

    std::vector<RouletteRewardContainer> RouletteRewardContainers() const override {
        // A count and a value in round brackets, giving eight equal containers.
        return std::vector(slotsCount, RouletteRewardContainer(1));
    }
    TimeSpan RouletteUpdateInterval() const override { return TimeSpan::FromHours(12); }
    std::vector<std::string> GetRewardPoolListsSlot(int itemSlot) const override;
    RewardPtr GetRewardForSlot(int slot) const override;
    int GetCurrency() const override;
    void OnRewardClaimed(const RewardPtr& reward) override;
    void OnScreenHide() override;
    bool IsRewardOrderReserved() const override { return false; }
    // Goes with IsRewardOrderReserved being false: callers need to ask that first, as this throws.
    std::vector<int> GetRewardOrder(const std::vector<RewardPtr>&) const override {
        throw NotSupportedError("The game's wheel has no order of spins");
    }

private:
    static constexpr std::size_t slotsCount = 8;

    bool isFirstAppearance;
    // Copied at construction, so later changes to the data do not reach it.
    std::vector<int> coinRewards;
};

}  // namespace Kestro::Gui
