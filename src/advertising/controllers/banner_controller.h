/*
 * Adds to the common controller a record of which network's banner was started, so that hiding
 * reaches the same module.
 */
#pragma once

#include "advertising/controllers/advertising_controller.h"

namespace Modules::Advertising {

/// Keeps at most one network's banner on the screen.
class BannerController : public AdvertisingController<BannerModuleImplementor> {
public:
    bool IsBannerAvailable(TextRef placementName, ServiceInfo& serviceInfo) const;
    void ShowBanner(TextRef placementName, const AdResultCallback& callback);
    void ShowBanner(const AdResultCallback& callback);
    void HideBanner(const AdResultCallback& callback = nullptr);

private:
    void AdvertisingService_OnAdShow(Service service, AdModule module, AdActionResultType result, int delay,
                                     TextRef error, TextRef adIdentifier) override;

    // Set by ShowBanner and emptied by HideBanner, which answers Error if isShowing is set without
    // it.
    ServiceInfo activeBannerServiceInfo;
};

}  // namespace Modules::Advertising
