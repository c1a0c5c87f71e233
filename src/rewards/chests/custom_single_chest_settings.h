#pragma once

#include "game_services/forward.h"
#include "rewards/chests/single_chest_settings.h"

namespace Kestro::Gui {

/// One visit of the game's single chest. From visit to visit the gift is a plumber, a connector, a pet.
class CustomSingleChestSettings : public ISingleChestSettings {
public:
    /// `item` may be null, and does not decide the gift: the pool does.
    explicit CustomSingleChestSettings(const Services::RewardItemPtr& item);

    const std::shared_ptr<Sprite>& ItemIcon() const { return itemIcon; }

    bool ShouldSkipReservedReward() const override { return true; }
    bool ShouldReserveReward() const override { return false; }
    std::string Placement() const override { return "SingleChestReward"; }
    bool ShouldUseUnlockPopup() const override { return true; }
    std::vector<std::string> RewardPoolLists() override;
    std::string GiftName() const override { return "SKIN"; }
    RewardPtr GetCurrencyForReward() const override;
    void OnClaimedCallback(const RewardPtr& reward) override;
    void OnScreenHide(bool received) override;
    void OnGiftOpenStart() override {}

private:
    static constexpr std::array rewardLists{"DefaultPlumbers", "DefaultConnectors", "DefaultPets"};

    std::shared_ptr<Sprite> itemIcon;
};

}  // namespace Kestro::Gui
