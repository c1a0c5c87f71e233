/*
 * Connects the ad units of the mediation SDK with the ad modules. A unit starts a load, the SDK's
 * callbacks are passed to the main thread, and the handlers there update the unit's state and
 * report through the module's `Invoke_...` methods. A full-screen unit goes round in a circle:
 * load, show, hide, load again, with a growing wait after failed loads. A banner unit is created
 * when its bid is answered, and is then shown and hidden. The request and response times kept in
 * the base class give the delays in the reports.
 */
#include "advertising/mediation/max_ad_unit.h"

#include "advertising/controllers/ad_analytics_tracker.h"
#include "advertising/mediation/mediation_settings.h"
#include "framework/scheduler/scheduler.h"
#include "framework/serialization/json.h"
#include "game_services/app/main_thread_dispatcher.h"
#include "platform/phone.h"

namespace Modules::Advertising {
namespace {

using General::CustomDebug;
using Platform::AdFormat;
using Platform::BiddingSdk;
using Platform::MediationSdk;

// Limits the wait before a retry to 1 << 6, which is 64.
constexpr int maxRetryExponent = 6;

// Converting a double that does not fit into an int is undefined, so the value is clamped first.
// After about 24.8 days the result stays at 2147483647. It can be negative if the clock has been
// set back.
int MillisecondsSince(DateTime moment) {
    const double milliseconds = std::nearbyint((DateTime::Now() - moment).TotalMilliseconds());
    return static_cast<int>(
        std::clamp<double>(milliseconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

template <class Report>
void ListenOnMainThread(const Object* owner, Event<const std::string&, const Report&>& event,
                        std::function<void(const Report&)> handler) {
    // The report is captured by copy, because the handler may run after the SDK's callback has
    // returned and its reference has ended. The event's first argument is dropped. The owner goes
    // along with both the subscription and the queued call.
    event.Add(owner, [owner, handler](const std::string&, const Report& report) {
        Kestro::Services::MainThreadDispatcher::InvokeOnMainThread({owner, [handler, report] { handler(report); }});
    });
}

}  // namespace

// Has to run before the first `GetRevenueInfo`, which would otherwise write an empty
// `app_version`.
void MaxUtils::Initialize() {
    Slot<MaxUtils>().appVersion = Platform::Phone::appVersion;
}

// Each value is a text, the revenue too. The plain `{}` format writes the shortest decimal that
// reads back as the same number, so 0.0125 becomes "0.0125".
std::string MaxUtils::GetRevenueInfo(AdModule adModule, const Platform::AdInfo& adInfo) {
    return General::Json::Serialize(OrderedMap<std::string, std::string>{
        {"ad_format", EnumName(adModule)},
        {"country_code", MediationSdk::Get().CountryCode()},
        {"id", adInfo.creativeIdentifier},
        {"max_ad_unit_id", adInfo.adUnitIdentifier},
        {"network_name", adInfo.networkName},
        {"revenue", fmt::format("{}", adInfo.revenue)},
        {"third_party_ad_placement_id", adInfo.placement},
        {"app_version", Slot<MaxUtils>().appVersion},
        {"user_segment", MediationSdk::Get().UserSegmentName()},
    });
}

// The handlers call `OnLoaded` and `OnLoadFailed` virtually, so a full-screen unit's overrides run
// first and then hand on to the versions here.
MaxAdUnit::MaxAdUnit(EventAdsImplementor& module, AdFormat format, std::string adUnitId)
    : module(module), format(format), adUnitId(std::move(adUnitId)) {
    Listen(Callbacks().Loaded, [this](const AdInfo& info) { OnLoaded(info); });
    Listen(Callbacks().LoadFailed, [this](const AdError& error) { OnLoadFailed(error); });
    Listen(Callbacks().RevenuePaid, [this](const AdInfo& info) { OnRevenuePaid(info); });
}

void MaxAdUnit::Listen(Platform::AdCallbacks::AdEvent& event, std::function<void(const AdInfo&)> handler) {
    ListenOnMainThread(this, event, std::move(handler));
}

void MaxAdUnit::Listen(Platform::AdCallbacks::ErrorEvent& event, std::function<void(const AdError&)> handler) {
    ListenOnMainThread(this, event, std::move(handler));
}

int MaxAdUnit::ResponseDelay() const {
    return MillisecondsSince(requestDate);
}

int MaxAdUnit::ShowDelay() const {
    return MillisecondsSince(responseDate);
}

// Runs before the SDK is asked: the unit counts as unavailable until `OnLoaded`, and
// `ResponseDelay` counts from here.
void MaxAdUnit::BeginRequest() {
    isAvailable = false;
    requestDate = DateTime::Now();
}

// Must come before the load or the creation of the banner, so that the bid is in place when the
// SDK starts. A lost bid is passed on too, under the error key.
void MaxAdUnit::AttachBid(const BiddingSdk::Bid& bid) const {
    MediationSdk::Get().SetLocalExtraParameter(adUnitId, bid.isWon ? "amazon_ad_response" : "amazon_ad_error",
                                               bid.text);
}

// The state is set before the report, so a listener that asks `IsAvailable` at once gets true.
// `ShowDelay` counts from this moment.
void MaxAdUnit::OnLoaded(const AdInfo&) {
    isAvailable = true;
    responseDate = DateTime::Now();
    module.Invoke_OnAdRespond(ResponseDelay(), AdActionResultType::Success, "", adUnitId);
}

// `isAvailable` is left alone, as `BeginRequest` has already cleared it.
void MaxAdUnit::OnLoadFailed(const AdError& error) {
    responseDate = DateTime::Now();
    module.Invoke_OnAdRespond(ResponseDelay(), AdActionResultType::Error, DescribeError(error), adUnitId);
}

void MaxAdUnit::OnRevenuePaid(const AdInfo& info) {
    if (format == AdFormat::Rewarded) CustomDebug::LogFormat("---> Rewarded1 revenue {0}", info.revenue);
    module.Invoke_OnImpressionDataReceive(MaxUtils::GetRevenueInfo(module.GetAdModule(), info), adUnitId,
                                          static_cast<float>(info.revenue));
}

// `adData` is a reference to the owner's dictionary, so what this unit writes there is seen by the
// module as well. The owner must outlive the unit.
MaxFullScreenUnit::MaxFullScreenUnit(FullScreenModuleImplementor& owner, AdFormat format, std::string id)
    : MaxAdUnit(owner, format, std::move(id)), adData(owner.AdDataDictionary) {
    Listen(Callbacks().Displayed, [this](const AdInfo&) {
        module.Invoke_OnAdShow(AdActionResultType::Success, ShowDelay(), "", adUnitId, {});
    });
    Listen(Callbacks().DisplayFailed, [this](const AdError& error) { OnDisplayFailed(error); });
    Listen(Callbacks().Clicked, [this](const AdInfo&) { module.Invoke_OnAdClick(adUnitId, adData); });
    Listen(Callbacks().Hidden, [this](const AdInfo& info) { OnHidden(info); });
    // Interstitials never hear of a reward, so their `isWatched` stays false and `OnHidden`
    // reports each of them as skipped.
    if (format == AdFormat::Rewarded) Listen(Callbacks().RewardReceived, [this](const AdInfo&) { OnRewardReceived(); });
}

AdData MaxFullScreenUnit::ExtractInfo(const AdInfo& info) {
    EventDataContainer::SetData(
        {{"network", info.networkName}, {"creo_id", info.creativeIdentifier}, {"revenue", info.revenue}});
    return EventDataContainer::Data();
}

void MaxFullScreenUnit::Load() {
    BeginRequest();
    if (format == AdFormat::Interstitial)
        CustomDebug::Log("[MaxInterstitialModuleImplementor - LoadInterstitial] " + adUnitId);
    // The exchange reads the flag and clears it in one step, so later loads and retries go
    // straight to the SDK. The report below follows at once in both cases, even while the first
    // load still waits for its bid.
    if (std::exchange(isFirstLoad, false)) {
        RequestBid();
    } else {
        MediationSdk::Get().Load(format, adUnitId);
    }
    module.Invoke_OnAdRequested(adUnitId);
}

void MaxFullScreenUnit::RequestBid() {
    // The load is started from the answer, whether the bid was won or not, and after the bid has
    // been attached.
    const BiddingSdk::Answer answer(this, [this](const BiddingSdk::Bid& bid) {
        AttachBid(bid);
        MediationSdk::Get().Load(format, adUnitId);
    });
    const auto slots = AmazonSettings::Instance();
    if (format == AdFormat::Interstitial) {
        bidRequest = BiddingSdk::Get().RequestInterstitial(slots->InterstitialSlotId, answer);
    } else {
        bidRequest = BiddingSdk::Get().RequestVideo(slots->RewardedVideoWidth, slots->RewardedVideoHeight,
                                                    slots->RewardedVideoSlotId, answer);
    }
}

void MaxFullScreenUnit::Show(TextRef placementName) {
    if (format == AdFormat::Rewarded) CustomDebug::Log("[MaxRewardedAdModuleImplementor - ShowVideo] " + adUnitId);
    // Reset before the SDK shows the ad. A flag left over from an earlier rewarded ad would make
    // `OnHidden` return without reporting a skip.
    isWatched = false;
    MediationSdk::Get().Show(format, adUnitId, placementName);
    module.Invoke_OnAdStarted(AdActionResultType::Success, ShowDelay(), "", placementName, adData);
}

// The next failure starts again from the shortest wait. The ad's data is stored before the base
// class reports, so listeners find it filled.
void MaxFullScreenUnit::OnLoaded(const AdInfo& info) {
    retryAttempt = 0;
    adData = ExtractInfo(info);
    MaxAdUnit::OnLoaded(info);
}

void MaxFullScreenUnit::OnLoadFailed(const AdError& error) {
    // The attempt is counted first, so the waits are 2, 4, 8, 16, 32 and 64, and then stay at 64.
    // The counter goes on growing, but the limit on the exponent keeps the shift in range.
    const int wait = 1 << std::min(maxRetryExponent, ++retryAttempt);
    General::Scheduler::Instance()->CallMethodWithDelay(&module, {this, &MaxFullScreenUnit::Load}, wait);
    MaxAdUnit::OnLoadFailed(error);
}

// `Load` comes first, so the unit already counts as unavailable when the error is reported.
// `BeginRequest` leaves the response time alone, so beginning the new request does not itself
// restart the delay reported here.
void MaxFullScreenUnit::OnDisplayFailed(const AdError& error) {
    Load();
    module.Invoke_OnAdShow(AdActionResultType::Error, ShowDelay(), DescribeError(error), adUnitId, {});
}

// The success is reported when the reward arrives, not when the ad closes. The flag keeps
// `OnHidden` from reporting the same ad a second time.
void MaxFullScreenUnit::OnRewardReceived() {
    isWatched = true;
    module.Invoke_OnAdHide(AdActionResultType::Success, "", adUnitId, adData);
}

// The next ad is requested in either case, before the early return for a watched one. An
// interstitial reports the data of the ad that was just hidden, a rewarded ad the stored data.
void MaxFullScreenUnit::OnHidden(const AdInfo& info) {
    Load();
    if (isWatched) return;
    module.Invoke_OnAdHide(AdActionResultType::Skip, "", adUnitId,
                           format == AdFormat::Interstitial ? ExtractInfo(info) : adData);
}

MaxBannerUnit::MaxBannerUnit(EventAdsImplementor& owner, std::string id)
    : MaxAdUnit(owner, AdFormat::Banner, std::move(id)) {
    Listen(Callbacks().Clicked, [this](const AdInfo&) { module.Invoke_OnAdClick(adUnitId, {}); });
}

int MaxBannerUnit::BannerWidth() {
    const auto settings = ZoMaxSettings::Instance();
    return MediationSdk::Get().IsTablet() ? settings->TabletBannerWidth : settings->PhoneBannerWidth;
}

int MaxBannerUnit::BannerHeight() {
    const auto settings = ZoMaxSettings::Instance();
    return MediationSdk::Get().IsTablet() ? settings->TabletBannerHeight : settings->PhoneBannerHeight;
}

void MaxBannerUnit::Load() {
    BeginRequest();
    CustomDebug::Log("[MaxBannerModuleImplementor - LoadBanner] " + adUnitId);
    const auto settings = ZoMaxSettings::Instance();
    const auto setFlag = [this](const char* name, bool value) {
        MediationSdk::Get().SetBannerExtraParameter(adUnitId, name, value ? "true" : "false");
    };
    // A width of 0 or less is not passed on, so the SDK keeps its own.
    if (BannerWidth() > 0) MediationSdk::Get().SetBannerWidth(adUnitId, BannerWidth());
    setFlag("adaptive_banner", settings->EnableAdaptiveBanners);
    setFlag("force_banner", settings->ForceBanners);
    setFlag("should_stop_auto_refresh_on_ad_expand", settings->ShouldStopAutoRefreshOnAdExpand);

    // The banner is created in the bid's answer, after the parameters above have been set. Unlike
    // a full-screen unit, this one asks for a bid at each `Load`.
    const BiddingSdk::Answer answer(this, [this, settings](const BiddingSdk::Bid& bid) {
        AttachBid(bid);
        MediationSdk::Get().CreateBanner(adUnitId, settings->BannerPosition);
    });
    bannerAdRequest = BiddingSdk::Get().RequestBanner(BannerWidth(), BannerHeight(),
                                                      AmazonSettings::Instance()->BannerSlotId, answer);
}

// A banner does not listen for the displayed callback, so showing and starting are both reported
// right after the call to the SDK.
void MaxBannerUnit::Show() {
    MediationSdk::Get().ShowBanner(adUnitId);
    module.Invoke_OnAdShow(AdActionResultType::Success, ShowDelay(), "", adUnitId, {});
    module.Invoke_OnAdStarted(AdActionResultType::Success, ShowDelay(), "", adUnitId, {});
}

// Reported as a success at once, without waiting for a callback.
void MaxBannerUnit::Hide() {
    MediationSdk::Get().HideBanner(adUnitId);
    module.Invoke_OnAdHide(AdActionResultType::Success, "", adUnitId, {});
}

}  // namespace Modules::Advertising
