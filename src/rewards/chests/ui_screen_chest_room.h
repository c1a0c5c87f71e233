/*
 * Declares the screen's overridable steps, its authored parts and the state of one showing.
 * OpenedChests and ChestScreenItems let a derived screen follow the progress: entry n of the list
 * goes to the chest opened after n others. Initialize resets the state, and the counters and flags
 * near the end decide when the screen hides itself.
 */
#pragma once

#include "engine/ui/canvas/canvas.h"
#include "rewards/chests/chest_item.h"
#include "rewards/chests/chest_room_settings.h"
#include "rewards/chests/keys_panel.h"
#include "ui/core/ui_base_item.h"
#include "ui/sound/ui_sound_settings.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"
#include "ui/widgets/money/money_widget.h"

namespace Kestro::Gui {

/// Nine chests, one key each. The n-th chest opened holds the n-th prize, and one of them is the best; a video gives
/// more keys once they have run out.
class UiScreenChestRoom : public Modules::UiKit::UiScreen {
public:
    static constexpr const char* RewardsPoolSlot = "chest_room";
    /// Given by one video.
    static constexpr int MaxKeysValue = 3;

    void Initialize(const Modules::UiKit::ScreenSettings& settings,
                    const Modules::UiKit::StateEvents& stateEvents) override;

    const Ref<Modules::UiKit::MoneyWidget>& MoneyWidget() const { return moneyWidget; }

protected:
    void OnDestroyed() override;
    void OnActivated() override;
    void OnDeactivated() override;

    /// Runs for a tap on a closed chest without keys; shows nothing here.
    virtual void TryToShowInterstitialForKeys(int chestIndex);
    // Reads the key count afresh and may start the hide, so it has to run after a change to the
    // keys, the opened chests or canBeClosed.
    virtual void UpdatePanels();
    virtual void OpenChest(int chestIndex);
    virtual void CreatePopupUnlock(const Modules::UiKit::ScreenSettings& settings);
    virtual void NoThanksButtonAppearance();
    virtual void HideScreen(const std::string& result);
    virtual void RewardVideoButton_OnSkipButtonClick();
    virtual void RewardVideoButton_OnRewardedVideoButtonShow(Modules::General::AdActionResultType result);

    // Counts a chest from the start of its opening, so it can run ahead of the prizes already
    // claimed.
    int OpenedChests() const { return openedChests; }
    /// In the order of opening.
    const std::vector<RewardPtr>& ChestScreenItems() const { return chestScreenItems; }

private:
    // Both the number of chests built and the count at which the offer stops and the screen may
    // hide.
    static constexpr int chestsCount = 9;
    static constexpr const char* videoPlacement = "9ChestsReward";

    void CreateChests();
    void PreparePrizes();
    void PlayAppearance();
    void OnChestClicked(int chestIndex);
    void OnChestOpened(const RewardPtr& prize);
    void OnUnlockPopupHidden();
    void UpdateKeysPanel(int keys);
    void UpdateOffer(int keys);

    Ref<CanvasGroup> noThanksGroup;
    Ref<Modules::UiKit::RewardedVideoAdvertisingButton> rewardVideoAdvertisingButton;
    Ref<SceneObject> buttonsRoot;
    Ref<Image> bestPrizeIcon;
    Ref<KeysPanel> keysPanel;
    // Prototype that CreateChests clones under chestTransform.
    Ref<ChestItem> chestItem;
    Ref<Transform> chestTransform;
    Ref<Modules::UiKit::MoneyWidget> moneyWidget;
    Modules::UiKit::SoundSettings openChestSoundSettings;
    Modules::UiKit::SoundSettings keysShowSoundSettings;
    float screenAutomaticHideDuration = 1;
    float chestsAppearanceOffset = 0.1f;
    float noThanksDelay = 1;
    float noThanksFadeDuration = 0.3f;

    std::vector<Ref<ChestItem>> chests;  ///< In board order.
    int openedChests = 0;
    // Set by a tap without keys and cleared only by Initialize.
    bool inInterstitialProgress = false;
    bool alreadyClosing = false;
    // True once the unlock popup for the best prize has been hidden.
    bool canBeClosed = false;
    std::vector<RewardPtr> chestScreenItems;
    // Also an entry of chestScreenItems, where OnChestOpened recognizes it by its pointer.
    RewardPtr bestPrize;
    std::shared_ptr<IChestRoomSettings> settings;

    AUTHORED_FIELDS(UiScreenChestRoom, UiScreen, noThanksGroup, rewardVideoAdvertisingButton, buttonsRoot,
                    bestPrizeIcon, keysPanel, chestItem, chestTransform, moneyWidget, openChestSoundSettings,
                    keysShowSoundSettings, screenAutomaticHideDuration, chestsAppearanceOffset, noThanksDelay,
                    noThanksFadeDuration);
};

}  // namespace Kestro::Gui
