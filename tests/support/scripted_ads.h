/*
 * Replaces the advertising manager so that tests decide how an ad ends. A test sets `result`
 * before the show, the caller gets it through the callback, and the request stays in the lists for
 * later checks.
 */
#pragma once

#include "framework/contracts/advertising.h"

/// An ad manager for tests: every ad is at hand, and every show ends at once with `result`. It notes what was asked.
class ScriptedAds : public Object, public Modules::General::IAdvertisingManager {
public:
    using AdModule = Modules::General::AdModule;

    bool IsVideoAvailable(AdModule) override { return true; }
    // Calls back before it returns, so callers see the outcome in the same frame. The request is
    // noted first and is already in the lists when the callback runs.
    void TryShowAdByModule(AdModule module, const std::string& placement, ResultCallback callback) override {
        requests.push_back(module);
        if (module == AdModule::RewardedVideo) videos.push_back(placement);
        if (callback) callback(result);
    }
    // The callback is dropped without a call, so code that waits for a hide to be confirmed gets
    // no answer here.
    void TryHideAdByModule(AdModule, ResultCallback) override {}
    bool IsAdModuleByPlacementAvailable(AdModule, const std::string&) override { return true; }
    void LockAd(AdModule, const std::string&) override {}
    void UnlockAd(AdModule, const std::string&) override {}
    Ref<Modules::General::IAdvertisingService> GetService(std::type_index) override { return nullptr; }
    bool IsFullScreenAdShowing() const override { return false; }
    void Initialize(const Modules::General::Ioc::ServiceList<Modules::General::IAdvertisingService>&,
                    const Modules::General::Ioc::ServiceRef<Modules::General::IAdvertisingNecessaryInfo>&,
                    const std::vector<std::shared_ptr<Modules::General::IAdvertisingAbTestData>>&,
                    const std::vector<Modules::General::AdAvailabilityParameter>&,
                    const std::vector<Modules::General::AdPlacementModel>&) override {}
    Modules::General::RewardedVideoPlacementSettings GetPlacementSettings(const std::string&) override {
        Modules::General::RewardedVideoPlacementSettings settings;
        // Each placement gets the same state, and the other settings keep their defaults.
        settings.showAdsState = showAdsState;
        return settings;
    }
    bool CanShowInactivityInterstitial() const override { return true; }
    void SetCanShowInactivityInterstitial(bool) override {}
    void CreateInactivityTimer(Delegate<bool()>) override {}

    // Read anew at each show, so a test can change it between two videos.
    Modules::General::AdActionResultType result = Modules::General::AdActionResultType::Success;
    Modules::General::RewardedVideoShowingAdsState showAdsState =
        Modules::General::RewardedVideoShowingAdsState::Rewarded;
    // Holds each requested module in order, including those that are not videos, while `videos`
    // keeps only the placements of rewarded ones.
    std::vector<AdModule> requests;
    std::vector<std::string> videos;  ///< The placements of the rewarded videos.
};
