/*
 * Paces interstitials on top of the base manager and ties ads to game events. Start-up stores the
 * player info and the A/B records first, then lets the base manager set up controllers and
 * placements. Interstitial requests pass through TryShowAdByModule, which tries cross promo first,
 * then the delay, then the base checks. The controllers' show and hide reports come back to the
 * overrides at the end, which count interstitials, mute the sound and restart the delay that later
 * requests are tested against.
 */
#include "advertising/manager/advertising_manager.h"

#include "advertising/manager/inactivity_timer.h"
#include "framework/contracts/sound.h"
#include "framework/native/zo_application_state_register.h"
#include "framework/scheduler/scheduler.h"
#include "framework/services.h"
#include "platform/ads/in_game_ad_sdk.h"

namespace Modules::Advertising {
namespace {

// The block and its release carry the same tag, so that the release matches the block made here.
// Without a sound manager nothing happens.
void BlockSound(bool isBlocked) {
    if (const auto soundManager = General::Services::SoundManager()) {
        soundManager->SetBlocked(isBlocked, "Modules.Advertising.AdvertisingManager");
    }
}

// A step of 0 lets only 0 pass.
bool IsOnStep(int count, int step) {
    // The step is tested first because count % 0 is undefined. With step 3, counts 0, 3 and 6 pass
    // and 4 does not; a negative count fails before the division, where -3 % 3 would otherwise
    // give 0.
    return count >= 0 && (step == 0 ? count : count % step) == 0;
}

}  // namespace

Ref<General::IAdvertisingManager> AdvertisingManager::Instance() {
    return General::Services::AdvertisingManager();
}

void AdvertisingManager::InitializeService(Ioc::IServiceContainer& container, Callback<> onCompleteCallback,
                                           ErrorCallback onErrorCallback) {
    if (const auto settings = container.GetService<General::IAdvertisingManagerSettings>()) {
        // Subscribed before Initialize, so a result raised during that call is not missed; the
        // handler takes itself off at the first result.
        queueReport = OnInitialized.Add(this, [=, this](InitializationStatus status) {
            OnInitialized.Remove(queueReport);
            if (status == InitializationStatus::Failed) return onErrorCallback(this, status);
            if (status != InitializationStatus::Warning) onCompleteCallback();
        });
        Initialize(settings->AdServices, settings->AdvertisingInfo, settings->AbTestData,
                   settings->AdAvailabilityParameters, settings->AdvertisingPlacements);
    } else {
        onErrorCallback(this, InitializationStatus::Failed);
    }
    Platform::InGameAdSdk::Get().PlacementClicked.Add(this, &AdvertisingManager::OnGadsmePlacementClicked);
}

void AdvertisingManager::Initialize(const Ioc::ServiceList<IAdvertisingService>& adServices,
                                    const Ioc::ServiceRef<General::IAdvertisingNecessaryInfo>& advertisingInfo,
                                    const AbTestRecords& abTestData,
                                    const std::vector<AdAvailabilityParameter>& adAvailabilityParameters,
                                    const std::vector<AdPlacementModel>& advertisingPlacements) {
    General::ZoApplicationStateRegister::OnApplicationEnteredBackground().Add(
        this, &AdvertisingManager::ZoApplicationStateRegister_OnApplicationEnteredBackground);
    // The player info and the rules go in before the base set-up, because Info and Rules throw
    // while they are missing and the base calls this class's overrides of the Fill steps.
    InitializeNecessaryInfo(advertisingInfo);
    adsRewardedVideoPlacementsController = AdsRewardedVideoPlacementsController(InitializeAbTestData(abTestData));
    BaseAdvertisingManager::Initialize(adServices, adAvailabilityParameters, advertisingPlacements);
}

void AdvertisingManager::InitializeNecessaryInfo(const Ioc::ServiceRef<General::IAdvertisingNecessaryInfo>& info) {
    advertisingNecessaryInfo = info;
    // Info reads the field set just above, so an empty reference throws here, at start-up, rather
    // than at a later ad request.
    Info().OnPersonalDataDeletingDetect.Add(this,
                                            &AdvertisingManager::AdvertisingNecessaryInfo_OnPersonalDataDeletingDetect);
    Info().OnPlayerLevelUpdate.Add(this, &AdvertisingManager::AdvertisingNecessaryInfo_OnPlayerLevelUpdate);
}

AdsRewardedVideoPlacementsController::SettingsByPlacement AdvertisingManager::InitializeAbTestData(
    const AbTestRecords& abTestData) {
    AdsRewardedVideoPlacementsController::SettingsByPlacement rewardSettings;
    // The casts are tested one by one without else, since one record may implement several
    // interfaces. When two records hold rules, the later one in the list replaces the earlier; the
    // same goes for cross promo.
    for (const auto& record : abTestData) {
        if (auto rules = std::dynamic_pointer_cast<IInGameAdvertisingAbTestData>(record))
            inGameAdvertisingAbTestData = rules;
        if (auto rewards = std::dynamic_pointer_cast<General::IAbTestRewardSettingsData>(record)) {
            for (const auto& entry : rewards->GetRewardsSettings())
                rewardSettings.Add(entry.PlacementName, entry.RvSettings);
        }
        if (auto crossPromo = std::dynamic_pointer_cast<General::ICrossPromoAdvertisingAbTestData>(record)) {
            crossPromoAdvertisingAbTestData = crossPromo;
        }
    }
    return rewardSettings;
}

General::IAdvertisingNecessaryInfo& AdvertisingManager::Info() const {
    if (advertisingNecessaryInfo) return *advertisingNecessaryInfo;
    throw NotSupportedError("Empty value for advertisingNecessaryInfo. You should call Initialize before use them.");
}

const AdRules& AdvertisingManager::Rules() const {
    if (inGameAdvertisingAbTestData) return inGameAdvertisingAbTestData->Rules();
    throw NotSupportedError("Empty value for inGameAdvertisingAbTestData.");
}

const General::ICrossPromoAdvertisingAbTestData& AdvertisingManager::CrossPromoData() const {
    if (crossPromoAdvertisingAbTestData) return *crossPromoAdvertisingAbTestData;
    throw NotSupportedError("Empty value for advertisingAbTestData.");
}

void AdvertisingManager::TryShowAdByModule(AdModule module, TextRef placementName, AdResultCallback callback) {
    if (module == AdModule::Interstitial && IsCrossPromoAvailable()) {
        if (!IsAdModuleByPlacementAvailable(module, placementName)) return callback(AdActionResultType::NotAvailable);
        // The base manager hides the banner before a full-screen ad, but this path does not go
        // through it, so the banner is hidden here.
        bannerController.HideBanner();
        return crossPromoController.ShowInterstitial(placementName, callback);
    }
    if (module == AdModule::Interstitial && !IsInterstitialDelayEnded())
        return callback(AdActionResultType::NotAvailable);
    BaseAdvertisingManager::TryShowAdByModule(module, placementName, callback);
}

RewardedVideoPlacementSettings AdvertisingManager::GetPlacementSettings(TextRef placementName) {
    return adsRewardedVideoPlacementsController.GetPlacementSettings(placementName, Info().CurrentPlayerLevel());
}

bool AdvertisingManager::IsInterstitialDelayEnded() const {
    return (DateTime::Now() - lastInterstitialShowDateTime).TotalSeconds() >= Rules().delayBetweenInterstitials;
}

bool AdvertisingManager::CanShowResultInterstitial() const {
    // Counts levels from the first allowed one: with minimum 5 and rate 3, levels 5, 8 and 11 pass
    // and 7 does not; below 5 the count is negative and fails.
    return IsOnStep(Info().CurrentPlayerLevel() - Rules().minLevelForInterstitialShowing,
                    Rules().resultInterstitialShowingRate);
}

bool AdvertisingManager::IsCrossPromoAvailable() const {
    const auto placement =
        adPlacementsController.GetPlacement(AdModule::Interstitial, AdPlacementType::DefaultCrossPromoPlacement);
    return placement && placement->IsAvailable();
}

bool AdvertisingManager::IsCrossPromoTurn() const {
    // Adds 1 to judge the interstitial about to be shown. If the first number is 3 and the offset
    // 2, the turn comes at the 3rd, 5th and 7th: after 2 shown, 2 + 1 - 3 = 0 passes; after 3, the
    // result 1 fails.
    return IsOnStep(interstitialTimesShown + 1 - CrossPromoData().xPromoFirstInterstitialShowNumber(),
                    CrossPromoData().xPromoIntersititalPresentationOffset());
}

void AdvertisingManager::CreateInactivityTimer(Delegate<bool()> checkCondition) {
    const Ref<InactivityTimer> timer = InactivityTimer::Instance();
    timer->OnUpdateInactivityTimer.Add(this, &AdvertisingManager::ActivityUpdater_OnUpdateInactivityTimer);
    timer->UpdateTimerCondition = std::move(checkCondition);
}

float AdvertisingManager::InactivityTime() const {
    return InactivityTimer::HasFoundInstance() ? InactivityTimer::Instance()->InactivityTime() : 0;
}

void AdvertisingManager::ActivityUpdater_OnUpdateInactivityTimer() {
    // Tested here as well as in TryShowAdByModule, so that an unavailable placement leaves the
    // timer alone. Once a request is made, its callback resets the timer whatever the result,
    // refusal by the delay included.
    if (!IsAdModuleByPlacementAvailable(AdModule::Interstitial, AdPlacementType::Inactivity)) return;
    TryShowAdByModule(AdModule::Interstitial, AdPlacementType::Inactivity,
                      {this, [](AdActionResultType) { InactivityTimer::ResetIfExists(); }});
}

void AdvertisingManager::ZoApplicationStateRegister_OnApplicationEnteredBackground(bool entered) {
    // False means that the application has come back to the foreground; going to the background
    // requests nothing.
    if (!entered) RequestBackgroundInterstitial();
}

void AdvertisingManager::RequestBackgroundInterstitial() {
    // Availability and the delay are judged when the scheduled call runs, not at the moment of the
    // return.
    const auto request = [this] { TryShowAdByModule(AdModule::Interstitial, AdPlacementType::Background); };
    General::Scheduler::Instance()->CallMethodWithDelay(this, {this, request}, 0);
}

void AdvertisingManager::AdvertisingNecessaryInfo_OnPlayerLevelUpdate(int) {
    TryShowAdByModule(AdModule::Banner, AdPlacementType::DefaultPlacement);
}

void AdvertisingManager::OnGadsmePlacementClicked(Ref<Platform::InGameAdPlacement>) {
    Log::Info("An in-game ad was clicked: the interstitial delay starts anew");
    lastInterstitialShowDateTime = DateTime::Now();
}

void AdvertisingManager::Controller_OnAdRespond(AdModule module, AdActionResultType result) {
    BaseAdvertisingManager::Controller_OnAdRespond(module, result);
    if (module == AdModule::Banner && result == AdActionResultType::Success) {
        TryShowAdByModule(AdModule::Banner, AdPlacementType::DefaultPlacement);
    }
}

void AdvertisingManager::Controller_OnAdShow(AdModule module, AdActionResultType result) {
    BaseAdvertisingManager::Controller_OnAdShow(module, result);
    // A failed show neither counts as an interstitial nor mutes the sound.
    if (result != AdActionResultType::Success) return;
    if (module == AdModule::Interstitial) ++interstitialTimesShown;
    if (IsFullScreen(module)) BlockSound(true);
}

void AdvertisingManager::Controller_OnAdHide(AdModule module, AdActionResultType result) {
    BaseAdvertisingManager::Controller_OnAdHide(module, result);
    if (!IsFullScreen(module)) return;
    // The delay runs from the end of the ad, so the ad's own length does not use up the wait.
    // Hiding any full-screen module restarts it, whatever the result.
    lastInterstitialShowDateTime = DateTime::Now();
    BlockSound(false);
}

}  // namespace Modules::Advertising
