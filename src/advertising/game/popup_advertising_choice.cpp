/*
 * Shows the choice popup and runs the caller's callback only if the player accepts; closing the
 * popup just hides it.
 */
#include "advertising/game/popup_advertising_choice.h"

#include "advertising/manager/inactivity_timer.h"
#include "engine/ui/controls/button.h"
#include "ui/core/ui_manager.h"

namespace Modules::Advertising {

bool PopupAdvertisingChoice::Show(const std::string& showReason, Callback<> showAdvertisingCallback) {
    const auto uiManager = General::Services::GetService<UiKit::IUiManager>();
    if (!uiManager) return false;
    const auto popup =
        uiManager->PopupManager()->Show<PopupAdvertisingChoice>(UiKit::UiPopupType::AdvertisingChoice, showReason);
    if (!popup) return false;
    // The popup gets its callback only after the manager's Show returns, so OnActivated must not
    // rely on it.
    popup->showAdvertisingCallback = std::move(showAdvertisingCallback);
    return true;
}

void PopupAdvertisingChoice::OnActivated() {
    UiPopup::OnActivated();
    showAdvertisingButton->Clicked.Add(this, &PopupAdvertisingChoice::OkButton_OnClick);
    closeButton->Clicked.Add(this, &PopupAdvertisingChoice::CloseButton_OnClick);
}

void PopupAdvertisingChoice::OnDeactivated() {
    UiPopup::OnDeactivated();
    showAdvertisingButton->Clicked.Remove(this, &PopupAdvertisingChoice::OkButton_OnClick);
    closeButton->Clicked.Remove(this, &PopupAdvertisingChoice::CloseButton_OnClick);
}

void PopupAdvertisingChoice::OnFrame() {
    // Each frame restarts the idle count, so the inactivity timer does not run out while the
    // player is deciding.
    InactivityTimer::ResetIfExists();
}

void PopupAdvertisingChoice::OkButton_OnClick() {
    // Taken out of the field before Hide, so the popup no longer holds it when the ad starts.
    const Callback<> showAdvertising = std::exchange(showAdvertisingCallback, nullptr);
    Hide("show_ad");
    showAdvertising();
}

}  // namespace Modules::Advertising
