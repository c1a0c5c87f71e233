/*
 * Declares a component that follows network events for as long as it is active, and whose button,
 * containers and icons are set in authored data.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "framework/native/reachability_handler.h"

namespace Modules::Advertising {

/// Locks an ad button, and shows why, while the phone is offline.
class AdsButtonInternetChecker : public Component {
public:
    bool HasInternet() const;
    void SetAdsButtonState();
    void SetDownloadingVideoState(bool isDownloading);

private:
    // Gives the icons and the button a valid state before the first network event arrives.
    void OnCreated() override { SetAdsButtonState(); }
    void OnActivated() override;
    void OnDeactivated() override;
    // The event's status is ignored, because `SetAdsButtonState` asks the handler itself.
    void OnNetworkChanged(General::NetworkStatus) { SetAdsButtonState(); }

    Ref<Button> adsButton;
    Ref<SceneObject> adsVisualButtonContainer;
    Ref<SceneObject> downloadingAdsVisualButtonContainer;
    Ref<SceneObject> availableInternetIcon;
    Ref<SceneObject> unavailableInternetIcon;

    AUTHORED_FIELDS(AdsButtonInternetChecker, Component, adsButton, adsVisualButtonContainer,
                    downloadingAdsVisualButtonContainer, availableInternetIcon, unavailableInternetIcon);
};

}  // namespace Modules::Advertising
