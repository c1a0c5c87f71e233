/*
 * Shows the first ready cross-promo interstitial and keeps a count of shows and the time of the
 * first, both in CustomPlayerPrefs rather than in fields. ShowInterstitial refreshes the count
 * through the availability check, adds one and starts the module; the show event then stores the
 * time if the count stands at one.
 */
#include "advertising/controllers/cross_promo_controller.h"

#include "framework/persistence/custom_player_prefs.h"

namespace Modules::Advertising {
namespace {

using General::CustomPlayerPrefs;

constexpr const char* timesShownKey = "interstitialTimesShown";
constexpr const char* firstShownKey = "interstitialFirstShown";
constexpr int secondsPerDay = 86400;

std::int64_t UnixNow() {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::ticksPerSecond;
}

}  // namespace

int CrossPromoController::CountInterstitialShownPerDay() const {
    return CustomPlayerPrefs::GetInt(timesShownKey);
}

void CrossPromoController::SetCountInterstitialShownPerDay(int value) {
    CustomPlayerPrefs::SetInt(timesShownKey, value);
}

int CrossPromoController::FirstInterstitialShownDataInSeconds() const {
    return CustomPlayerPrefs::GetInt(firstShownKey, -1);
}

void CrossPromoController::SetFirstInterstitialShownDataInSeconds(int value) {
    CustomPlayerPrefs::SetInt(firstShownKey, value);
}

void CrossPromoController::UpdateInterstitialDailyData() {
    // The day runs from the stored time, not from midnight: with 1000000 stored, the count
    // survives at 1086400 and is cleared at 1086401. The default of -1 lies far more than a day
    // back, so the count is also cleared while no time is stored.
    if (UnixNow() - FirstInterstitialShownDataInSeconds() > secondsPerDay) SetCountInterstitialShownPerDay(0);
}

bool CrossPromoController::IsInterstitialAvailable(TextRef, ServiceInfo& serviceInfo) {
    UpdateInterstitialDailyData();
    const auto ready = std::ranges::find_if(
        advertisingServiceInfos, [](const ServiceInfo& info) { return ModuleOf(*info).IsInterstitialAvailable(); });
    serviceInfo = ready == advertisingServiceInfos.end() ? nullptr : *ready;
    return serviceInfo != nullptr;
}

void CrossPromoController::ShowInterstitial(TextRef placementName, const AdResultCallback& callback) {
    // Refused before the placement and callback are replaced, so an ad on the screen keeps its
    // own.
    if (isShowing || advertisingServiceInfos.empty()) return callback(AdActionResultType::NotAvailable);
    advertisingPlacement = placementName;
    advertisingHideCallback = callback;
    ServiceInfo info;
    if (!IsInterstitialAvailable(placementName, info)) return callback(AdActionResultType::NotAvailable);

    // Added after the availability check, which may clear the count; the other way round, this ad
    // could be lost from it.
    SetCountInterstitialShownPerDay(CountInterstitialShownPerDay() + 1);
    isShowing = true;
    ModuleOf(*info).ShowInterstitial();
}

void CrossPromoController::AdvertisingService_OnAdShow(Service service, AdModule module, AdActionResultType result,
                                                       int delay, TextRef error, TextRef adIdentifier) {
    AdvertisingControllerBase::AdvertisingService_OnAdShow(service, module, result, delay, error, adIdentifier);
    // ShowInterstitial has already counted this ad, so 1 means that it opened the count.
    if (CountInterstitialShownPerDay() == 1) SetFirstInterstitialShownDataInSeconds(static_cast<int>(UnixNow()));
}

}  // namespace Modules::Advertising
