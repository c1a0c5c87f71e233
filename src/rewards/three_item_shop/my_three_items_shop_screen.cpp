/*
 * Runs the game's version of the shop screen on top of the shared base. Initialize and the closing
 * of the unlock panel both end in PetRotate, which builds the pet once and later refreshes it.
 * Activation hides the "no thanks" button and schedules its return, and deactivation cancels that.
 * Closing goes through a wave fade, whether the player taps or the shop is sold out.
 */
#include "rewards/three_item_shop/my_three_items_shop_screen.h"

#include "framework/logging/custom_debug.h"
#include "framework/scheduler/scheduler.h"
#include "level_world/characters/pets/pet.h"
#include "level_world/characters/pets/pet_controller.h"
#include "rewards/three_item_shop/custom_three_item_shop_view.h"
#include "ui/core/custom_fade.h"

using Modules::General::Scheduler;
using Modules::UiKit::CustomFade;
using FadeType = CustomFade::FadeType;

namespace {

constexpr float closeDelay = 0.5f;  ///< After the last purchase, in unscaled seconds.

}  // namespace

void MyThreeItemsShopScreen::Initialize(const Modules::UiKit::ScreenSettings& screenSettings,
                                        const Modules::UiKit::StateEvents& stateEvents) {
    // The base creates shopView, which PetRotate needs, so it goes first.
    ThreeItemShopScreenBase::Initialize(screenSettings, stateEvents);
    PetRotate();
}

// The first call with a view swaps the placeholder pet for a controller; later calls only update
// the skin and turn the pet to the camera.
void MyThreeItemsShopScreen::PetRotate() {
    if (petController) {
        const auto view = shopView.As<CustomThreeItemShopView>();
        // UpdateSkin stands first in the condition so that the skin is updated even when the view
        // is of another type and no puff can play.
        if (petController->UpdateSkin(false) && view) view->GetPetSwapnEffect()->Play();
        if (shopView) petController->LookAt(shopView->CameraAnchor()->Position());
        return;
    }
    if (!shopView) return Modules::General::CustomDebug::Log("NULL", this);
    const Ref<Pet> placeholder = shopView->GetComponentInChildren<Pet>(true);
    if (!placeholder) return;
    // The placeholder only marks where the pet belongs: its parent is handed to the controller
    // before the placeholder is destroyed.
    petController = std::make_shared<PetController>(placeholder->GetTransform()->Parent(), PetsData::PetPlace::Shop);
    petController->LookAt(shopView->CameraAnchor()->Position());
    Destroy(placeholder->GetObject());
}

void MyThreeItemsShopScreen::OnActivated() {
    ThreeItemShopScreenBase::OnActivated();
    // ButtonClose_OnClick leaves the buttons disabled, so each new visit has to enable them again.
    SetButtonsInteractable(true);
    if (!noThanksButton) return;
    noThanksClicks.Add(noThanksButton, {this, &MyThreeItemsShopScreen::ButtonClose_OnClick});
    noThanksButton->GetObject()->SetActive(false);
    NoThanksGroup()->SetAlpha(0);
    // With the default of 2, the button stays hidden for 2 seconds and then fades in over 2 more,
    // so it is opaque after about 4.
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &MyThreeItemsShopScreen::ShowNoThanks}, timerForNoThanks);
}

void MyThreeItemsShopScreen::ShowNoThanks() {
    noThanksButton->GetObject()->SetActive(true);
    // A negative timer is raised to 0 here, as a fade cannot last less than no time.
    Tween::Fade(this, NoThanksGroup(), 1, std::max(timerForNoThanks, 0.0f));
}

void MyThreeItemsShopScreen::OnDeactivated() {
    ThreeItemShopScreenBase::OnDeactivated();
    if (!noThanksButton) return;
    // Without this, a visit shorter than the timer would leave ShowNoThanks to fire on a hidden
    // screen.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    noThanksClicks.Clear();
    NoThanksGroup()->SetAlpha(0);
}

void MyThreeItemsShopScreen::OnDestroyed() {
    // The controller goes before the base destroys the view that the pet was placed in.
    if (petController) petController->Dispose();
    ThreeItemShopScreenBase::OnDestroyed();
}

Ref<CanvasGroup> MyThreeItemsShopScreen::NoThanksGroup() const {
    return noThanksButton->GetComponent<CanvasGroup>();
}

// The lambda holds its own shared pointer, so the settings stay alive until the fade calls back.
void MyThreeItemsShopScreen::CreatePopupUnlock(const std::shared_ptr<Kestro::Gui::PopupUnlockSettings>& popupSettings) {
    CustomFade::Instance()->FadeInOut(
        FadeType::DefaultFade,
        {this, [this, popupSettings] { ThreeItemShopScreenBase::CreatePopupUnlock(popupSettings); }});
}

void MyThreeItemsShopScreen::OnNewItemUnlockPanelClose() {
    ThreeItemShopScreenBase::OnNewItemUnlockPanelClose();
    PetRotate();
}

// Replaces the base reaction without calling it: a sold-out shop closes by itself after the delay
// instead of showing the continue button. An unopened video slot still counts as openable and
// keeps the shop open.
void MyThreeItemsShopScreen::ReactOnUnlock() {
    if (shopView) shopView->PlayBuyingAnimation();
    if (!IsSoldOut()) return;
    SetSlotsInteractable(false);
    SetButtonsInteractable(false);
    Tween::DelayedCall(this, closeDelay, [this] {
        SetButtonsInteractable(true);
        ButtonClose_OnClick();
    });
}

void MyThreeItemsShopScreen::ButtonClose_OnClick() {
    // A second tap while the wave rises would close twice.
    SetButtonsInteractable(false);
    CustomFade::Instance()->FadeInOut(FadeType::WaveFade, {this, [this] { Close(); }});
}

void MyThreeItemsShopScreen::SetButtonsInteractable(bool value) {
    if (noThanksButton) noThanksButton->SetInteractable(value);
    if (buttonClose) buttonClose->SetInteractable(value);
}
