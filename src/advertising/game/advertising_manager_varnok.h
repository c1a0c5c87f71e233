#pragma once

#include "advertising/manager/advertising_manager.h"

namespace Modules::Advertising {

/// The game's manager: it asks the player before an interstitial that the game itself has not called for.
class AdvertisingManagerVarnok : public AdvertisingManager {
public:
    static void ShowBackgroundInterStatic();
    static void ResetInactivityTimer();

    void ShowBackgroundInter();

private:
    void ZoApplicationStateRegister_OnApplicationEnteredBackground(bool entered) override;
    void ActivityUpdater_OnUpdateInactivityTimer() override;

    /// Whether an interstitial could start now; if not, reports why.
    bool CheckInterstitialReady(const char* placement);
    void ShowAcceptedInactivityInterstitial();
};

/// The reasons for which the game locks ads.
struct AdvertisingLockReasons {
    static constexpr const char* InterstitialLockRateUs = "InterstitialLockRateUs";

    static void SetLockedForRateUs(bool isLocked);
};

}  // namespace Modules::Advertising
