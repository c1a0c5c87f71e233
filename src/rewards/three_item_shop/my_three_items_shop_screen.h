#pragma once

#include "rewards/three_item_shop/three_item_shop_screen_base.h"

class PetController;

/// The game's shop: the equipped pet beside the player, a "no thanks" that shows after a while, closing behind fades,
/// and a close of its own once everything is taken.
class MyThreeItemsShopScreen : public Modules::UiKit::ThreeItemShopScreenBase {
public:
    void Initialize(const Modules::UiKit::ScreenSettings& screenSettings,
                    const Modules::UiKit::StateEvents& stateEvents) override;

protected:
    void OnDestroyed() override;
    void OnActivated() override;
    void OnDeactivated() override;
    void ReactOnUnlock() override;
    void CreatePopupUnlock(const std::shared_ptr<Kestro::Gui::PopupUnlockSettings>& popupSettings) override;
    void ButtonClose_OnClick() override;
    void OnNewItemUnlockPanelClose() override;

private:
    void PetRotate();
    void ShowNoThanks();
    Ref<CanvasGroup> NoThanksGroup() const;
    void SetButtonsInteractable(bool value);

    Ref<Button> noThanksButton;
    float timerForNoThanks = 2;  ///< Seconds before it shows, and again until it is opaque.
    std::shared_ptr<PetController> petController;
    Modules::UiKit::ClickListeners noThanksClicks;

    AUTHORED_FIELDS(MyThreeItemsShopScreen, Modules::UiKit::ThreeItemShopScreenBase, noThanksButton, timerForNoThanks);
};
