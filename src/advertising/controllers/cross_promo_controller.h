#pragma once

#include "advertising/controllers/advertising_controller.h"

namespace Modules::Advertising {

/// Shows the publisher's own interstitials, and counts them by the day.
class CrossPromoController : public AdvertisingController<CrossPromoModuleImplementor> {
public:
    bool IsInterstitialAvailable(TextRef placementName, ServiceInfo& serviceInfo);
    void ShowInterstitial(TextRef placementName, const AdResultCallback& callback);
    /// Starts the count anew once its first ad is more than a day old.
    void UpdateInterstitialDailyData();

    int CountInterstitialShownPerDay() const;
    void SetCountInterstitialShownPerDay(int value);
    /// Unix time; -1 before the first.
    int FirstInterstitialShownDataInSeconds() const;
    void SetFirstInterstitialShownDataInSeconds(int value);

private:
    void AdvertisingService_OnAdShow(Service service, AdModule module, AdActionResultType result, int delay,
                                     TextRef error, TextRef adIdentifier) override;
};

}  // namespace Modules::Advertising
