/*
 * Defines what a network has to supply for each ad format and how it reports back. A format class
 * joins two sides: EventAdsImplementor, through which the module raises its events, and a small
 * interface with the availability and show calls that a controller makes. A concrete module
 * derives from a format class and fills in that interface, while GetAdModule is already answered
 * there.
 */
#pragma once

#include "advertising/vocabulary.h"

namespace Modules::Advertising {

/// One ad format of one network. It reports on the main thread; delays are in milliseconds.
class EventAdsImplementor : public Object, public General::IEventAds {
public:
    using TextRef = const std::string&;

    // The service given here goes out as the first argument of each event, so it must be the
    // network the module belongs to.
    explicit EventAdsImplementor(Ref<IAdvertisingService> service) : advertisingService(std::move(service)) {}

    // The format sent with the events. It does not identify the class, as two of the classes below
    // answer Interstitial.
    virtual AdModule GetAdModule() const = 0;

    void Invoke_OnImpressionDataReceive(TextRef impressionJsonData, TextRef adIdentifier, float revenue) override;
    void Invoke_OnAdRequested(TextRef adIdentifier) override;
    void Invoke_OnAdRespond(int delay, AdActionResultType result, TextRef errorDescription,
                            TextRef adIdentifier) override;
    void Invoke_OnAdShow(AdActionResultType result, int delay, TextRef errorDescription, TextRef adIdentifier,
                         const AdData& data) override;
    virtual void Invoke_OnAdStarted(AdActionResultType result, int delay, TextRef errorDescription,
                                    TextRef adIdentifier, const AdData& data);
    void Invoke_OnAdHide(AdActionResultType result, TextRef errorDescription, TextRef adIdentifier,
                         const AdData& data) override;
    void Invoke_OnAdClick(TextRef adIdentifier, const AdData& data) override;
    void Invoke_OnAdExpire(int delay, TextRef adIdentifier) override;

    Event<Ref<IAdvertisingService>, AdModule, AdActionResultType, int, TextRef, TextRef, const AdData&> OnAdStarted;

protected:
    Ref<IAdvertisingService> advertisingService;
};

class IInterstitial {
public:
    virtual ~IInterstitial() = default;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial(const std::string& placementName) = 0;
};

class IRewardedVideo {
public:
    virtual ~IRewardedVideo() = default;
    virtual bool IsVideoAvailable() const = 0;
    virtual void ShowVideo(const std::string& placementName) = 0;
};

// The one format with a hide call; full-screen ads have none, and their controllers refuse to
// hide.
class IBanner {
public:
    virtual ~IBanner() = default;
    virtual bool IsBannerAvailable() const = 0;
    virtual void ShowBanner(const std::string& placementName) = 0;
    virtual void HideBanner() = 0;
};

// Showing takes no placement here, so the name stays with the controller.
class ICrossPromo {
public:
    virtual ~ICrossPromo() = default;
    virtual bool IsInterstitialAvailable() const = 0;
    virtual void ShowInterstitial() = 0;
};

/// A module that its network starts by itself.
class IAdsInitializer {
public:
    virtual ~IAdsInitializer() = default;
    virtual void Initialize() = 0;
};

/// A module whose ads cover the screen.
class FullScreenModuleImplementor : public EventAdsImplementor {
public:
    using EventAdsImplementor::EventAdsImplementor;

    // FullScreenController reads it right after it starts the ad, so it has to outlast the start
    // of the show.
    AdData AdDataDictionary;  ///< Of the loaded ad: "network", "creo_id" and "revenue".
};

class InterstitialModuleImplementor : public FullScreenModuleImplementor, public IInterstitial {
public:
    using FullScreenModuleImplementor::FullScreenModuleImplementor;
    AdModule GetAdModule() const override { return AdModule::Interstitial; }
};

class RewardedVideoModuleImplementor : public FullScreenModuleImplementor, public IRewardedVideo {
public:
    using FullScreenModuleImplementor::FullScreenModuleImplementor;
    AdModule GetAdModule() const override { return AdModule::RewardedVideo; }
};

class BannerModuleImplementor : public EventAdsImplementor, public IBanner {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule GetAdModule() const override { return AdModule::Banner; }
};

// Reports as Interstitial but does not derive from InterstitialModuleImplementor. Controls tells
// modules apart by class, so an InterstitialController does not take this one for its own.
class CrossPromoModuleImplementor : public EventAdsImplementor, public ICrossPromo {
public:
    using EventAdsImplementor::EventAdsImplementor;
    AdModule GetAdModule() const override { return AdModule::Interstitial; }
};

}  // namespace Modules::Advertising
