/*
 * Shows the online or the offline icon by the network status, and lets the ad button take taps
 * only when online. The state is refreshed by each status event between activation and
 * deactivation. The download state swaps the button's visuals and writes the same interactable
 * flag, so the later of the two setters decides it.
 */
#include "advertising/buttons/ads_button_internet_checker.h"

namespace Modules::Advertising {

using General::ReachabilityHandler;

bool AdsButtonInternetChecker::HasInternet() const {
    // Every status other than `NotReachable` counts as online.
    return ReachabilityHandler::Instance().GetNetworkStatus() != General::NetworkStatus::NotReachable;
}

void AdsButtonInternetChecker::SetAdsButtonState() {
    const bool isOnline = HasInternet();
    availableInternetIcon->SetActive(isOnline);
    unavailableInternetIcon->SetActive(!isOnline);
    adsButton->SetInteractable(isOnline);
}

void AdsButtonInternetChecker::SetDownloadingVideoState(bool isDownloading) {
    adsVisualButtonContainer->SetActive(!isDownloading);
    downloadingAdsVisualButtonContainer->SetActive(isDownloading);
    adsButton->SetInteractable(!isDownloading);
}

void AdsButtonInternetChecker::OnActivated() {
    ReachabilityHandler::Instance().NetworkReachabilityStatusChanged.Add(this,
                                                                         &AdsButtonInternetChecker::OnNetworkChanged);
}

void AdsButtonInternetChecker::OnDeactivated() {
    ReachabilityHandler::Instance().NetworkReachabilityStatusChanged.Remove(
        this, &AdsButtonInternetChecker::OnNetworkChanged);
}

}  // namespace Modules::Advertising
