#pragma once

#include "rewards/chests/ui_screen_chest_room.h"
#include "rewards/chests/ui_screen_single_chest.h"

namespace Drennick::Gui {

/// The game's chest room: haptics, the claim event, and fades around the unlock popup and the leaving.
class CustomUIScreenChestRoom : public Kestro::Gui::UiScreenChestRoom {
public:
    void Initialize(const Modules::UiKit::ScreenSettings& settings,
                    const Modules::UiKit::StateEvents& stateEvents) override;

protected:
    void OpenChest(int chestIndex) override;
    void CreatePopupUnlock(const Modules::UiKit::ScreenSettings& settings) override;
    void HideScreen(const std::string& result) override;

private:
    std::shared_ptr<Kestro::Gui::IChestRoomSettings> customSettings;

    AUTHORED_FIELDS(CustomUIScreenChestRoom, Kestro::Gui::UiScreenChestRoom);
};

/// The game's single chest: haptics, the claim event, and fades around the unlock popup and the leaving.
class CustomUIScreenSingleChest : public Kestro::Gui::UiScreenSingleChest {
public:
    void Initialize(const Modules::UiKit::ScreenSettings& settings,
                    const Modules::UiKit::StateEvents& stateEvents) override;

protected:
    void SetState(State state) override;
    void HideScreen(const std::string& result) override;
    void ClaimButton_OnClick() override;
    void RewardedVideoButton_OnSkipButtonClick() override;
    void RewardedVideoButton_OnRewardedVideoButtonShow(Modules::General::RewardedVideoShowingAdsState state,
                                                       Modules::General::AdActionResultType result,
                                                       float reward) override;
    void CreatePopupUnlock(const Modules::UiKit::ScreenSettings& settings) override;

private:
    std::shared_ptr<Kestro::Gui::ISingleChestSettings> customSettings;

    AUTHORED_FIELDS(CustomUIScreenSingleChest, Kestro::Gui::UiScreenSingleChest);
};

}  // namespace Drennick::Gui
