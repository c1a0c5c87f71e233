/*
 * Plays the part of an ad mediation service with test ads. Load waits and hands over to
 * FinishLoad, which fills the format's Unit and raises Loaded or LoadFailed. Show uses up the
 * loaded ad, opens a card and reports its events, while banners run on their own refresh loop.
 * State is kept per format, not per ad unit id, so two ids of one format share a single Unit.
 * Callbacks are raised on a separate thread while the caller waits for it.
 */
#include "platform/ads/mediation_sdk.h"

#include "engine/ui/controls/button.h"
#include "platform/ads/test_ad_card.h"
#include "platform/answer_later.h"
#include "platform/journal.h"
#include "platform/native/system_popup.h"
#include "platform/phone.h"

namespace Platform {
namespace {

// Indexed by the numeric value of AdFormat, as is formatRevenues, so both must follow the enum's
// order: REWARDED at position 1 goes with 0.012.
constexpr std::array formatLabels{"INTER", "REWARDED", "BANNER", "MREC"};
constexpr std::array formatRevenues{0.004, 0.012, 0.0002, 0.0005};
constexpr float bannerRetrySeconds = 10;

void Record(std::string call, DataValue::Map details = {}) {
    Journal::Get().Record("mediation", std::move(call), std::move(details));
}

// The main thread waits, so that a run repeats exactly.
template <class... Args>
void RaiseOnSdkThread(const Event<Args...>& event, std::type_identity_t<Args>... args) {
    // Joining at once also keeps the captured references valid. A listener must not wait for the
    // main thread, which is itself blocked here until the listener returns.
    std::thread([&] { RaiseGuarded(event, args...); }).join();
}

}  // namespace

std::string MediationSdk::CountryCode() const {
    return Phone::Get().GetLocale().country;
}

void MediationSdk::SetVerboseLogging(bool isOn) {
    Record("set_verbose_logging", {{"value", isOn}});
}

void MediationSdk::SetCreativeDebuggerEnabled(bool isOn) {
    Record("set_creative_debugger", {{"value", isOn}});
}

void MediationSdk::SetSdkKey(const std::string& key) {
    Record("set_sdk_key");
    // Only whether a key was given is remembered, and the key stays out of the journal. This has
    // to come before Initialize, which otherwise never raises Initialized.
    hasKey = !key.empty();
}

void MediationSdk::Initialize() {
    Record("initialize");
    if (hasKey) AnswerLater({this, [this] { RaiseOnSdkThread(Initialized); }}, script.startSeconds);
}

void MediationSdk::SetHasUserConsent(bool value) {
    Record("set_has_user_consent", {{"value", value}});
}

void MediationSdk::SetIsAgeRestrictedUser(bool value) {
    Record("set_age_restricted_user", {{"value", value}});
}

void MediationSdk::SetDoNotSell(bool value) {
    Record("set_do_not_sell", {{"value", value}});
}

void MediationSdk::ShowMediationDebugger() {
    Record("show_debugger");
    SystemPopup popup{.title = "Mediation debugger", .isCancelable = true};
    for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::Banner}) {
        popup.message += fmt::format("{}: {}\n", EnumName(format), UnitOf(format).isLoaded ? "loaded" : "not loaded");
    }
    // Keeps a second popup from opening over one that is already there.
    if (!FindObject("SystemPopup")) popup.Show();
}

void MediationSdk::SetLocalExtraParameter(const std::string& adUnitId, const std::string& key,
                                          const std::string& value) {
    Record("set_local_extra_parameter", {{"unit", adUnitId}, {"name", key}, {"value", value}});
}

void MediationSdk::Load(AdFormat format, const std::string& adUnitId) {
    Record("load", {{"format", EnumName(format)}, {"unit", adUnitId}});
    // The id is captured by value, since the caller's string may be gone when the delay ends.
    // Network and fill are judged then too, not at the time of the call.
    AnswerLater({this, [=, this] { FinishLoad(format, adUnitId); }}, script.loadSeconds);
}

void MediationSdk::FinishLoad(AdFormat format, const std::string& adUnitId) {
    Unit& unit = UnitOf(format);
    const bool isOnline = Phone::Get().IsOnline();
    // A failure leaves the Unit untouched, so an ad loaded earlier can still be shown.
    if (!isOnline || !script.hasFill) {
        const AdError error{isOnline ? "No fill" : "No network", "No test ad was served"};
        return RaiseOnSdkThread(unit.callbacks.LoadFailed, adUnitId, error);
    }

    const auto index = static_cast<std::size_t>(format);
    unit.info = {.adUnitIdentifier = adUnitId,
                 .adFormat = formatLabels[index],
                 .networkName = "TestNetwork",
                 .networkPlacement = "test_placement",
                 .creativeIdentifier = std::to_string(++creativeCount),
                 .revenue = formatRevenues[index]};
    // The Unit is complete before Loaded is raised, so a listener sees the new ad as ready.
    // Clearing isPaid lets this ad earn its revenue once.
    unit.isLoaded = true;
    unit.isPaid = false;
    RaiseOnSdkThread(unit.callbacks.Loaded, adUnitId, unit.info);
}

void MediationSdk::Show(AdFormat format, const std::string& adUnitId, const std::string& placement) {
    Record("show", {{"format", EnumName(format)}, {"unit", adUnitId}, {"placement", placement}});
    Unit& unit = UnitOf(format);
    // The exchange comes first, so the loaded ad is spent even if display then fails. A Show while
    // another card is open gives DisplayFailed, and that format needs a new Load.
    if (!std::exchange(unit.isLoaded, false) || script.failsToDisplay || card) {
        const AdError error{"The ad could not be displayed", "None"};
        return AnswerLater(
            {this, [&unit, adUnitId, error] { RaiseOnSdkThread(unit.callbacks.DisplayFailed, adUnitId, error); }});
    }

    // Set before the reports below, because Report copies the info.
    unit.info.placement = placement;
    const bool isRewarded = format == AdFormat::Rewarded;
    card = TestAdCard::Open(isRewarded);
    card->Clicked.Add(this, [=, this] { Report(format, &AdCallbacks::Clicked); });
    card->Closed.Add(this, [=, this](bool wasWatched) {
        Record("closed", {{"format", EnumName(format)}, {"watched", wasWatched}});
        // The reward is reported ahead of Hidden, and only for a rewarded ad watched to the end.
        // Closing early gives Hidden alone.
        if (isRewarded && wasWatched) Report(format, &AdCallbacks::RewardReceived);
        Report(format, &AdCallbacks::Hidden);
    });
    Report(format, &AdCallbacks::Displayed);
    PayOnce(format);
}

// Copies the info now, so a load that replaces it before delivery cannot alter the event. The
// member pointer picks which of the format's callbacks to raise.
void MediationSdk::Report(AdFormat format, AdCallbacks::AdEvent AdCallbacks::*event) {
    AnswerLater({this, [=, this, info = UnitOf(format).info] {
                     RaiseOnSdkThread(Callbacks(format).*event, info.adUnitIdentifier, info);
                 }});
}

// Revenue is reported once per loaded ad, however often it is shown. A banner that is hidden and
// shown again pays nothing more until its next refresh.
void MediationSdk::PayOnce(AdFormat format) {
    Unit& unit = UnitOf(format);
    if (!std::exchange(unit.isPaid, true)) Report(format, &AdCallbacks::RevenuePaid);
}

void MediationSdk::SetBannerWidth(const std::string& adUnitId, int width) {
    Record("set_banner_width", {{"unit", adUnitId}, {"width", width}});
}

void MediationSdk::SetBannerExtraParameter(const std::string& adUnitId, const std::string& key,
                                           const std::string& value) {
    Record("set_banner_extra_parameter", {{"unit", adUnitId}, {"name", key}, {"value", value}});
}

void MediationSdk::CreateBanner(const std::string& adUnitId, MediationBannerPosition position) {
    Record("create_banner", {{"unit", adUnitId}, {"position", EnumName(position)}});
    // One banner exists at a time. A later call is journaled but changes nothing, even with
    // another unit or position.
    if (banner) return;
    banner = Instantiate(Assets().LoadTemplate("Templates/System/TestBanner"));
    banner->GetComponentInChildren<Button>(true)->Clicked.Add(
        this, [this] { Report(AdFormat::Banner, &AdCallbacks::Clicked); });
    RunTask(this, RefreshBanner(adUnitId));
}

// Takes the id by value so that the coroutine owns it across its waits.
Task MediationSdk::RefreshBanner(std::string adUnitId) {
    while (banner) {
        co_await RealSeconds(script.loadSeconds);
        FinishLoad(AdFormat::Banner, adUnitId);
        const bool isLoaded = UnitOf(AdFormat::Banner).isLoaded;
        // A banner loaded while hidden is not paid here. ShowBanner pays for it when it appears.
        if (isLoaded && banner->ActiveSelf()) PayOnce(AdFormat::Banner);
        // A failed refresh keeps the earlier isLoaded, so the 10-second retry applies while no
        // banner has loaded yet.
        co_await RealSeconds(isLoaded ? script.bannerRefreshSeconds : bannerRetrySeconds);
    }
}

void MediationSdk::ShowBanner(const std::string& adUnitId) {
    Record("show_banner", {{"unit", adUnitId}});
    // A call before the first load is not remembered, so ShowBanner has to be called again once
    // the banner has loaded.
    if (!banner || !UnitOf(AdFormat::Banner).isLoaded) return;
    banner->SetActive(true);
    PayOnce(AdFormat::Banner);
}

void MediationSdk::HideBanner(const std::string& adUnitId) {
    Record("hide_banner", {{"unit", adUnitId}});
    // Hiding does not end RefreshBanner, which goes on loading as long as the banner object
    // exists.
    if (banner) banner->SetActive(false);
}

}  // namespace Platform
