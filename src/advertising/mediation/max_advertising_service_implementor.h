/*
 * Adapts the mediation units to the module interfaces for banners, interstitials and rewarded
 * videos, and gathers them in one service. Each module passes itself to its unit and forwards
 * load, availability and show calls, so these classes add no state beyond the unit.
 */
#pragma once

#include "advertising/mediation/max_ad_unit.h"

namespace Modules::Advertising {

class MaxInterstitialModuleImplementor : public InterstitialModuleImplementor {
public:
    // The unit receives `*this` while the module is still being built: the base part is ready by
    // then, but the unit itself is not.
    MaxInterstitialModuleImplementor(Ref<IAdvertisingService> service, std::string adUnitId)
        : InterstitialModuleImplementor(service), unit(*this, Platform::AdFormat::Interstitial, std::move(adUnitId)) {}

    void LoadInterstitial() { unit.Load(); }
    bool IsInterstitialAvailable() const override { return unit.IsAvailable(); }
    void ShowInterstitial(TextRef placementName) override { unit.Show(placementName); }

private:
    MaxFullScreenUnit unit;
};

class MaxRewardedAdModuleImplementor : public RewardedVideoModuleImplementor {
public:
    MaxRewardedAdModuleImplementor(Ref<IAdvertisingService> service, std::string adUnitId)
        : RewardedVideoModuleImplementor(service), unit(*this, Platform::AdFormat::Rewarded, std::move(adUnitId)) {}

    void LoadRewardedAd() { unit.Load(); }
    bool IsVideoAvailable() const override { return unit.IsAvailable(); }
    void ShowVideo(TextRef placementName) override { unit.Show(placementName); }

private:
    MaxFullScreenUnit unit;
};

class MaxBannerModuleImplementor : public BannerModuleImplementor {
public:
    MaxBannerModuleImplementor(Ref<IAdvertisingService> service, std::string adUnitId)
        : BannerModuleImplementor(service), unit(*this, std::move(adUnitId)) {}

    void LoadBanner() { unit.Load(); }
    bool IsBannerAvailable() const override { return unit.IsAvailable(); }
    // The placement name is dropped, because the banner unit's `Show` takes none.
    void ShowBanner(TextRef) override { unit.Show(); }
    void HideBanner() override { unit.Hide(); }

private:
    MaxBannerUnit unit;
};

/// The mediated network. It has a module for each format that the settings enable and give an ad unit.
class MaxAdvertisingServiceImplementor : public Object, public IAdvertisingService {
public:
    MaxAdvertisingServiceImplementor();

    std::string ServiceName() const override { return "max"; }
    bool IsSupportedByCurrentPlatform() const override { return true; }
    // Agrees with `Initialize`, which raises its event before it returns.
    bool IsAsyncInitializationEnabled() const override { return false; }
    std::vector<Ref<General::IEventAds>> SupportedAdsModules() override { return modules; }

    void PreInitialize() override {}
    void SetUserConsent(bool isConsentAvailable) override;
    void Initialize() override;

private:
    // Empty when the format is disabled, has no ad unit id or the settings asset is missing, so
    // test it before use.
    std::optional<MaxBannerModuleImplementor> banner;
    std::optional<MaxInterstitialModuleImplementor> interstitial;
    std::optional<MaxRewardedAdModuleImplementor> rewarded;
    // Declared after the modules and therefore destroyed before them, so no entry outlives the
    // object it refers to.
    std::vector<Ref<General::IEventAds>> modules;
};

}  // namespace Modules::Advertising
