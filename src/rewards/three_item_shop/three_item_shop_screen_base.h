#pragma once

#include "engine/ui/canvas/canvas_group.h"
#include "rewards/three_item_shop/three_item_shop_reward_slot.h"
#include "rewards/three_item_shop/three_item_shop_view.h"
#include "ui/core/ui_base_item.h"
#include "ui/widgets/money/money_widget.h"

namespace Kestro::Gui {
class PopupUnlockSettings;
}

namespace Modules::UiKit {

/// Three offers from the rewards pool, each for coins or a video, before a little scene of a seller and the player.
/// Once nothing more can be opened, the slots give way to a continue button.
class ThreeItemShopScreenBase : public UiScreen {
public:
    static constexpr const char* RewardsPoolMetaPrefix = "three_item_shop_";
    static constexpr int SlotsCount = 3;

    void Initialize(const ScreenSettings& screenSettings, const StateEvents& stateEvents) override;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnActivated() override;
    void OnDeactivated() override;

    virtual void ReactOnUnlock();
    virtual void RewardSlot_OnOpen(const ThreeItemShopRewardInfo& info);
    virtual void CreatePopupUnlock(const std::shared_ptr<Kestro::Gui::PopupUnlockSettings>& popupSettings);
    virtual void ButtonClose_OnClick();
    virtual void OnNewItemUnlockPanelClose() { ReactOnUnlock(); }

    /// Every slot is opened, or cannot be.
    bool IsSoldOut() const;
    void SetSlotsInteractable(bool value);
    /// Hides the screen and tells the settings.
    void Close();

    Ref<ThreeItemShopView> shopViewTemplate;
    Ref<Button> buttonClose;
    Ref<MoneyWidget> moneyWidget;
    std::vector<Ref<ThreeItemShopRewardSlot>> slots;
    Ref<CanvasGroup> slotsCanvasGroup;
    Ref<Button> continueButton;
    Ref<CanvasGroup> continueCanvasGroup;

    Ref<ThreeItemShopView> shopView;
    std::shared_ptr<IThreeItemShopScreenSettings> settings;

private:
    /// The rewards of the three positions, from the draws of the pool.
    std::array<Kestro::Gui::RewardPtr, SlotsCount> Arrange(const std::array<Kestro::Gui::RewardPtr, SlotsCount>& drawn);
    void ShowSlots();
    void ShowContinue();
    static void SetGroup(const Ref<CanvasGroup>& group, bool shown, bool interactable, float alpha);

    ClickListeners clicks;

    AUTHORED_FIELDS(ThreeItemShopScreenBase, UiScreen, shopViewTemplate, buttonClose, moneyWidget, slots,
                    slotsCanvasGroup, continueButton, continueCanvasGroup);
};

}  // namespace Modules::UiKit
