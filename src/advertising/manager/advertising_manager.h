/*
 * Declares the manager that serves ad requests through IAdvertisingManager, adding rules, player
 * data and pacing to the base manager. The start-up queue enters through InitializeService, which
 * takes the settings from the container and calls Initialize; pacing queries and interstitial
 * requests depend on what Initialize has stored. A game's subclass can change the reaction to
 * inactivity and to a return from the background by overriding the two virtual handlers.
 */
#pragma once

#include "advertising/manager/ad_rules.h"
#include "advertising/manager/base_advertising_manager.h"
#include "advertising/placements/ads_rewarded_video_placements_controller.h"

namespace Platform {
class InGameAdPlacement;
}

namespace Modules::Advertising {

/// Filled and registered before the start-up queue runs.
class AdvertisingManagerSettings : public Object, public General::IAdvertisingManagerSettings {};

/// Adds the framework's standard placements and the rules that pace interstitials.
class AdvertisingManager : public BaseAdvertisingManager,
                           public General::IAdvertisingManager,
                           public General::IInitializableService {
public:
    using AbTestRecords = std::vector<std::shared_ptr<General::IAdvertisingAbTestData>>;

    static General::InitQueueServiceAttribute InitQueueService() { return {4, Ioc::TypeOf<IAdvertisingManager>()}; }
    static Ref<IAdvertisingManager> Instance();

    void InitializeService(Ioc::IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    void Initialize(const Ioc::ServiceList<IAdvertisingService>& adServices,
                    const Ioc::ServiceRef<General::IAdvertisingNecessaryInfo>& advertisingInfo,
                    const AbTestRecords& abTestData,
                    const std::vector<AdAvailabilityParameter>& adAvailabilityParameters = {},
                    const std::vector<AdPlacementModel>& advertisingPlacements = {}) override;

    void TryShowAdByModule(AdModule module, TextRef placementName, AdResultCallback callback = nullptr) override;
    RewardedVideoPlacementSettings GetPlacementSettings(TextRef placementName) override;
    bool CanShowInactivityInterstitial() const override { return canShowInactivityInterstitial; }
    void SetCanShowInactivityInterstitial(bool value) override { canShowInactivityInterstitial = value; }
    void CreateInactivityTimer(Delegate<bool()> checkCondition = nullptr) override;

    /// Seconds since the last touch; 0 without a timer.
    float InactivityTime() const;
    // This query and the next read the rules as they stand at the call, and throw before the A/B
    // rules have been supplied.
    bool IsInterstitialDelayEnded() const;
    bool CanShowResultInterstitial() const;
    bool IsCrossPromoAvailable() const;

    // The general delay is not waived: TryShowAdByModule still tests delayBetweenInterstitials,
    // unless cross promo takes the request.
    bool ForceShowInactivityInterstitial = false;  ///< Waives the inactivity placement's own flag and delay.

protected:
    // The base manager's Initialize calls both Fill steps, after the player info and the A/B
    // records have been read, so they may use Info and Rules.
    void FillPreDefinedAvailabilityParameters() override;
    void FillPreDefinedPlacements() override;
    void Controller_OnAdHide(AdModule module, AdActionResultType result) override;
    void Controller_OnAdRespond(AdModule module, AdActionResultType result) override;
    void Controller_OnAdShow(AdModule module, AdActionResultType result) override;
    virtual void ZoApplicationStateRegister_OnApplicationEnteredBackground(bool entered);
    virtual void ActivityUpdater_OnUpdateInactivityTimer();

    /// At the scheduler's next update.
    void RequestBackgroundInterstitial();

private:
    // Each throws until it has been supplied.
    General::IAdvertisingNecessaryInfo& Info() const;
    const AdRules& Rules() const;
    const General::ICrossPromoAdvertisingAbTestData& CrossPromoData() const;

    void InitializeNecessaryInfo(const Ioc::ServiceRef<General::IAdvertisingNecessaryInfo>& info);
    // Does two jobs: it keeps the rule and cross promo records in the fields below, and returns
    // the reward patterns by placement.
    AdsRewardedVideoPlacementsController::SettingsByPlacement InitializeAbTestData(const AbTestRecords& abTestData);
    void AddParameter(AdModule module, const char* name, std::function<bool()> check, int priority = 0);
    void AddCrossPromoParameters();
    void AddInterstitialParameters();
    bool IsCrossPromoTurn() const;
    void AdvertisingNecessaryInfo_OnPersonalDataDeletingDetect() { TryHideAdByModule(AdModule::Banner); }
    void AdvertisingNecessaryInfo_OnPlayerLevelUpdate(int level);
    void OnGadsmePlacementClicked(Ref<Platform::InGameAdPlacement> placement);

    // Set when a full-screen ad is hidden and when an in-game ad is clicked, rather than when an
    // interstitial starts.
    DateTime lastInterstitialShowDateTime;
    Ioc::ServiceRef<General::IAdvertisingNecessaryInfo> advertisingNecessaryInfo;
    std::shared_ptr<IInGameAdvertisingAbTestData> inGameAdvertisingAbTestData;
    std::shared_ptr<General::ICrossPromoAdvertisingAbTestData> crossPromoAdvertisingAbTestData;
    AdsRewardedVideoPlacementsController adsRewardedVideoPlacementsController;
    // Kept as a field so that the handler can name itself when it unsubscribes at the first
    // result.
    Callback<InitializationStatus> queueReport;
    // Counts successful shows; it starts from 0 with each new manager, and IsCrossPromoTurn adds 1
    // for the coming one.
    int interstitialTimesShown = 0;
    bool canShowInactivityInterstitial = true;
};

}  // namespace Modules::Advertising
