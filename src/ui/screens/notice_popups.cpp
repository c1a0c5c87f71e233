/*
 * Runs three kinds of popup: a message, a network notice and a light rate prompt. Each connects
 * its buttons on activation and disconnects them on deactivation. The first two hide with the
 * result "close" and then run the callback they were given, while the rate prompt leaves its
 * clicks to a subclass. The derived network popup also drops its click handler at the first tap
 * and connects it again at the next showing.
 */
#include "ui/screens/notice_popups.h"

#include "game_services/localization/localization_manager.h"

namespace Modules::UiKit {

void UiPopupMessage::Initialize(const ScreenSettings& settings, const StateEvents& stateEvents) {
    UiPopup::Initialize(settings, stateEvents);
    const auto given =
        settings ? SettingsAs<IPopupMessageSettings>(settings) : std::make_shared<PopupMessageSettings>();
    // A message of two spaces counts as blank, just as an empty one does. The fallback text goes
    // through translation like any other.
    const bool isBlank = given->Message.find_first_not_of(" \t\n\v\f\r") == std::string::npos;
    onHideCallback = given->HideCallback;
    messageLabel->SetText(
        Kestro::Services::LocalizationExtensions::Translate(isBlank ? "Something went wrong!" : given->Message));
}

void UiPopupMessage::OnActivated() {
    UiPopup::OnActivated();
    continueButton->Clicked.Add(this, &UiPopupMessage::ContinueButton_OnClick);
}

void UiPopupMessage::OnDeactivated() {
    UiPopup::OnDeactivated();
    // Has to name the same object and method as the Add in OnActivated, or the handler would stay
    // connected.
    continueButton->Clicked.Remove(this, &UiPopupMessage::ContinueButton_OnClick);
}

void UiPopupMessage::Hide() {
    HideWithResult("close");
    onHideCallback();
}

void NoInternetPopupBase::OnActivated() {
    UiPopup::OnActivated();
    ConnectButton();
}

void NoInternetPopupBase::OnDeactivated() {
    UiPopup::OnDeactivated();
    clicks.Clear();
}

void NoInternetPopupBase::ConnectButton() {
    // Clearing first makes this repeatable: activation and OnShow may both call it for one
    // showing, and a second Add alone would leave two handlers on the button.
    clicks.Clear();
    clicks.Add(retryButton, {this, &NoInternetPopupBase::RetryButton_OnClick});
}

void NoInternetPopupBase::RetryButton_OnClick() {
    HideWithResult("close");
    onHideCallback();
}

void RateUsLightPopupBase::OnActivated() {
    UiPopup::OnActivated();
    clicks.Add(closeButton, {this, &RateUsLightPopupBase::CloseButton_OnClick});
    clicks.Add(rateButton, {this, &RateUsLightPopupBase::RateButton_OnClick});
}

void RateUsLightPopupBase::OnDeactivated() {
    clicks.Clear();
    UiPopup::OnDeactivated();
}

}  // namespace Modules::UiKit

namespace Kestro::Gui {

void NoInternetPopup::OnShow() {
    NoInternetPopupBase::OnShow();
    ConnectButton();  // Shown again while it was still hiding, it has had no new activation.
}

void NoInternetPopup::RetryButton_OnClick() {
    // Disconnected before the hide begins, so a second tap while the popup is hiding can't run the
    // callback again.
    clicks.Clear();
    NoInternetPopupBase::RetryButton_OnClick();
}

}  // namespace Kestro::Gui
