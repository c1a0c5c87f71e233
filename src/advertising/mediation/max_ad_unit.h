#pragma once

#include "advertising/controllers/module_implementors.h"
#include "platform/ads/bidding_sdk.h"
#include "platform/ads/mediation_sdk.h"

namespace Modules::Advertising {

/// Builds the record that goes with each report of an ad's revenue.
class MaxUtils {
public:
    static void Initialize();
    /// A JSON object of texts.
    static std::string GetRevenueInfo(AdModule adModule, const Platform::AdInfo& adInfo);

private:
    std::string appVersion;
};

/// One ad unit of the mediation SDK: hears its callbacks on the main thread, and reports through its module.
class MaxAdUnit : public Object {
public:
    using AdInfo = Platform::AdInfo;
    using AdError = Platform::AdError;
    using TextRef = const std::string&;

    MaxAdUnit(EventAdsImplementor& module, Platform::AdFormat format, std::string adUnitId);

    bool IsAvailable() const { return isAvailable; }
    // Milliseconds since the last request, and since its answer.
    int ResponseDelay() const;
    int ShowDelay() const;

protected:
    static std::string DescribeError(const AdError& error) {
        return error.message + " Info: " + error.adLoadFailureInfo;
    }

    Platform::AdCallbacks& Callbacks() const { return Platform::MediationSdk::Get().Callbacks(format); }
    void Listen(Platform::AdCallbacks::AdEvent& event, std::function<void(const AdInfo&)> handler);
    void Listen(Platform::AdCallbacks::ErrorEvent& event, std::function<void(const AdError&)> handler);

    void BeginRequest();
    void AttachBid(const Platform::BiddingSdk::Bid& bid) const;
    virtual void OnLoaded(const AdInfo& info);
    virtual void OnLoadFailed(const AdError& error);

    EventAdsImplementor& module;
    const Platform::AdFormat format;
    const std::string adUnitId;

private:
    void OnRevenuePaid(const AdInfo& info);

    DateTime requestDate = DateTime::Now();
    DateTime responseDate = DateTime::Now();
    bool isAvailable = false;
};

/// An interstitial or rewarded unit: it loads the next ad as soon as one is used up, and retries ever more slowly.
class MaxFullScreenUnit : public MaxAdUnit {
public:
    MaxFullScreenUnit(FullScreenModuleImplementor& module, Platform::AdFormat format, std::string adUnitId);

    static AdData ExtractInfo(const AdInfo& info);

    /// The first load asks for a header bid first.
    void Load();
    void Show(TextRef placementName);

private:
    void RequestBid();
    void OnLoaded(const AdInfo& info) override;
    void OnLoadFailed(const AdError& error) override;
    void OnDisplayFailed(const AdError& error);
    void OnRewardReceived();
    void OnHidden(const AdInfo& info);

    AdData& adData;
    Platform::BiddingSdk::Request bidRequest;
    int retryAttempt = 0;
    bool isFirstLoad = true;
    bool isWatched = false;
};

/// The banner's unit: once it is created, the SDK refreshes it.
class MaxBannerUnit : public MaxAdUnit {
public:
    MaxBannerUnit(EventAdsImplementor& module, std::string adUnitId);

    static int BannerWidth();
    static int BannerHeight();

    void Load();
    void Show();
    void Hide();

private:
    Platform::BiddingSdk::Request bannerAdRequest;
};

}  // namespace Modules::Advertising
