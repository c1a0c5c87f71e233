#pragma once

#include "advertising/controllers/advertising_controller.h"

namespace Modules::Advertising {

/// What interstitials and rewarded videos have in common.
class FullScreenController : public AdvertisingControllerBase {
public:
    /// Nothing is sent without a service.
    virtual void SendAdAvailabilityCheck(TextRef placementName, bool isAdAvailable, const ServiceInfo& serviceInfo,
                                         TextRef errorDescription);
    /// Reports an ad's revenue to the attribution service.
    static void LogAppsFlyerEvent(const AdData& data);

protected:
    virtual bool IsReady(const AdvertisingServiceInfo& info) const = 0;
    virtual void Start(const AdvertisingServiceInfo& info, TextRef placementName) = 0;

    /// When none is ready, `serviceInfo` is the last service, so that a report can still name one.
    bool FindReady(ServiceInfo& serviceInfo) const;
    void Show(TextRef placementName, const AdResultCallback& callback);
    [[noreturn]] void RefuseToHide(const AdResultCallback& callback, const char* message);
};

class InterstitialController : public AdvertisingController<InterstitialModuleImplementor, FullScreenController> {
public:
    bool IsInterstitialAvailable(ServiceInfo& serviceInfo) const { return FindReady(serviceInfo); }
    void ShowInterstitial(TextRef placementName, const AdResultCallback& callback) { Show(placementName, callback); }
    /// Not possible: reports an error, and throws.
    void HideInterstitial(const AdResultCallback& callback);
    /// A placement reports "not available" at most once in 30 seconds.
    void SendAdAvailabilityCheck(TextRef placementName, bool isAdAvailable, const ServiceInfo& serviceInfo,
                                 TextRef errorDescription) override;

private:
    bool IsReady(const AdvertisingServiceInfo& info) const override { return ModuleOf(info).IsInterstitialAvailable(); }
    void Start(const AdvertisingServiceInfo& info, TextRef placement) override {
        ModuleOf(info).ShowInterstitial(placement);
    }

    OrderedMap<std::string, DateTime> videoAdsUnavailableByPlacementsTime;
};

class RewardedVideoController : public AdvertisingController<RewardedVideoModuleImplementor, FullScreenController> {
public:
    bool IsRewardedVideoAvailable(ServiceInfo& serviceInfo) const { return FindReady(serviceInfo); }
    void ShowVideo(TextRef placementName, const AdResultCallback& callback) { Show(placementName, callback); }
    /// Not possible: reports an error, and throws.
    void HideRewardedVideo(const AdResultCallback& callback);

private:
    bool IsReady(const AdvertisingServiceInfo& info) const override { return ModuleOf(info).IsVideoAvailable(); }
    void Start(const AdvertisingServiceInfo& info, TextRef placement) override { ModuleOf(info).ShowVideo(placement); }
};

}  // namespace Modules::Advertising
