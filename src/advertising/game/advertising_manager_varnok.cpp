/*
 * Offers an interstitial when the player returns to the game or has been inactive, with a popup
 * shown before the ad. Both paths check the placement first, then the connection and a loaded ad,
 * and only then open the popup, whose callback requests the ad. The inactivity path also restarts
 * its timer and lifts the placement's delay for the accepted ad.
 */
#include "advertising/game/advertising_manager_varnok.h"

#include "advertising/game/popup_advertising_choice.h"
#include "advertising/manager/inactivity_timer.h"
#include "advertising/placements/ad_availability_names.h"

namespace Modules::Advertising {

void AdvertisingManagerVarnok::ShowBackgroundInterStatic() {
    Instance().As<AdvertisingManagerVarnok>()->ShowBackgroundInter();
}

void AdvertisingManagerVarnok::ResetInactivityTimer() {
    InactivityTimer::ResetIfExists();
}

// False means that the game has come back to the foreground, which is when the ad is offered.
void AdvertisingManagerVarnok::ZoApplicationStateRegister_OnApplicationEnteredBackground(bool entered) {
    if (!entered) ShowBackgroundInter();
}

void AdvertisingManagerVarnok::ShowBackgroundInter() {
    if (!IsAdModuleByPlacementAvailable(AdModule::Interstitial, AdPlacementType::Background)) return;
    if (!CheckInterstitialReady(AdPlacementType::Background)) return;
    PopupAdvertisingChoice::Show("resume_from_background", {this, [this] { RequestBackgroundInterstitial(); }});
}

void AdvertisingManagerVarnok::ActivityUpdater_OnUpdateInactivityTimer() {
    if (!IsAdModuleByPlacementAvailable(AdModule::Interstitial, AdPlacementType::Inactivity)) return;
    const bool isReady = CheckInterstitialReady(AdPlacementType::Inactivity);
    // Reset whether or not an ad is ready, so that a failed attempt also starts the wait anew.
    ResetInactivityTimer();
    if (!isReady) return;
    PopupAdvertisingChoice::Show("inactivity_timer",
                                 {this, &AdvertisingManagerVarnok::ShowAcceptedInactivityInterstitial});
}

void AdvertisingManagerVarnok::ShowAcceptedInactivityInterstitial() {
    // The popup has kept the timer at 0, so the placement's own delay would refuse.
    ForceShowInactivityInterstitial = true;
    // The force flag has to last until the result arrives, so it is cleared in this callback and
    // not after the call below.
    const auto finish = [this](AdActionResultType) {
        ResetInactivityTimer();
        ForceShowInactivityInterstitial = false;
    };
    TryShowAdByModule(AdModule::Interstitial, AdPlacementType::Inactivity, {this, finish});
}

// Reports why there is no ad. Without a connection the ad is not even asked for and the missing
// internet is reported; otherwise the reason is NoAdAvailable.
bool AdvertisingManagerVarnok::CheckInterstitialReady(const char* placement) {
    if (!IsReachable()) {
        TrySendVideoAdsAvailableNoInternet(AdModule::Interstitial, placement);
        return false;
    }
    if (IsVideoAvailable(AdModule::Interstitial)) return true;
    SendAdAvailabilityCheckByModule(AdModule::Interstitial, false, placement, AdAvailabilityErrorType::NoAdAvailable);
    return false;
}

void AdvertisingLockReasons::SetLockedForRateUs(bool isLocked) {
    const Ref<General::IAdvertisingManager> manager = AdvertisingManager::Instance();
    // Both branches pass the same reason, so that the unlock matches the lock.
    if (isLocked) return manager->LockAd(AdModule::Interstitial, InterstitialLockRateUs);
    manager->UnlockAd(AdModule::Interstitial, InterstitialLockRateUs);
}

}  // namespace Modules::Advertising
