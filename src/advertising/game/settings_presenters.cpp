/*
 * Turns the opening and closing of the settings popup into interstitial requests. Each presenter
 * listens to a shared popup event between activation and deactivation, and ignores other popup
 * types. The advertising manager then decides whether an ad is shown.
 */
#include "advertising/game/settings_presenters.h"

#include "framework/contracts/advertising.h"
#include "framework/services.h"
#include "ui/screens/popup_base.h"

namespace Modules::Advertising {

using Kestro::Gui::PopupBase;
using Kestro::Gui::PopupType;

namespace {

void OfferInterstitial(const char* placement) {
    // Without a registered manager the offer is dropped; no callback is passed, so the outcome is
    // not looked at here.
    if (const auto manager = General::Services::AdvertisingManager()) {
        manager->TryShowAdByModule(General::AdModule::Interstitial, placement);
    }
}

}  // namespace

void InterstitialOnOpenSettingsPresenter::OnActivated() {
    PopupBase::OnShowPopup().Add(this, &InterstitialOnOpenSettingsPresenter::PopupBase_OnShowPopup);
}

void InterstitialOnOpenSettingsPresenter::OnDeactivated() {
    // Must name the same object and method as the Add above, or the handler would stay on the
    // event after deactivation.
    PopupBase::OnShowPopup().Remove(this, &InterstitialOnOpenSettingsPresenter::PopupBase_OnShowPopup);
}

void InterstitialOnOpenSettingsPresenter::PopupBase_OnShowPopup(PopupType popupType) {
    if (popupType == PopupType::Settings) OfferInterstitial(General::AdPlacementType::SettingsOpen);
}

void InterstitialOnCloseSettingsPresenter::OnActivated() {
    PopupBase::OnClosePopup().Add(this, &InterstitialOnCloseSettingsPresenter::PopupBase_OnClosePopup);
}

void InterstitialOnCloseSettingsPresenter::OnDeactivated() {
    PopupBase::OnClosePopup().Remove(this, &InterstitialOnCloseSettingsPresenter::PopupBase_OnClosePopup);
}

void InterstitialOnCloseSettingsPresenter::PopupBase_OnClosePopup(PopupType popupType) {
    if (popupType == PopupType::Settings) OfferInterstitial(General::AdPlacementType::SettingsClose);
}

}  // namespace Modules::Advertising
