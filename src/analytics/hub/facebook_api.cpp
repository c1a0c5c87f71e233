/*
 * Logs app events to the social SDK and turns ad revenue into two reports: an event for each
 * full-screen impression, and a purchase for each full buffer. SendADS leads to TrackAdRevenue,
 * then BufferImpression, then LogPurchase. The buffer is a shared slot, loaded from its file when
 * the SDK finishes initializing and written back after each added impression.
 */
#include "analytics/hub/facebook_api.h"

#include <fstream>

#include "framework/extensions/string_extension.h"
#include "framework/persistence/stored_json.h"
#include "platform/analytics/reporting_sdks.h"
#include "platform/phone.h"

namespace Ombrik {
namespace {

using Platform::SocialSdk;
namespace StoredJson = Modules::General::StoredJson;

// A floor for the single event only: a revenue of 0.002 is logged as 0.01, while the buffer keeps
// 0.002 for the purchase sum.
constexpr double minReportedRevenue = 0.01;

// INTER becomes interstitial and REWARDED becomes rewarded, the two names that the full-screen
// filter lets through; BANNER becomes banner and is left out.
std::string ModuleOfFormat(const std::string& format) {
    return format == "INTER" ? "interstitial" : Modules::General::StringExtension::LowerCase(format);
}

}  // namespace

void FacebookAPI::OnCreated() {
    AnalyticsBase::OnCreated();
    Init();
    // Each return to the foreground either activates the app or, if the SDK is still not
    // initialized, tries again.
    Runtime::Current().BackgroundChanged.Add(this, [this](bool isInBackground) {
        if (!isInBackground) Init();
    });
}

void FacebookAPI::Init() {
    if (SocialSdk::Get().IsInitialized()) return SocialSdk::Get().ActivateApp();
    tryToInit = true;
    SocialSdk::Get().Initialize({this, &FacebookAPI::OnInitComplete});
}

void FacebookAPI::OnInitComplete() {
    SocialSdk::Get().ActivateApp();
    tryToInit = false;
    // Load also sets the path that Save writes to, so it has to run before the first impression is
    // buffered.
    Slot<Buffer>().Load();
}

void FacebookAPI::SendEvent(const std::string& eventName, BoxedMap& data) {
    Log::Info(fmt::format("{} try to send event: {}", Name(), eventName));
    // An event that comes too early is not kept; it only prompts another attempt to initialize.
    if (!SocialSdk::Get().IsInitialized()) return Init();
    SocialSdk::Get().LogAppEvent(eventName, std::nullopt, ToData(data));
}

void FacebookAPI::SendADS(const std::string&, const BoxedMap& data) {
    TrackAdRevenue(data.At("value").ToData().AsDouble(), ModuleOfFormat(data.At("adFormat").ToString()),
                   data.At("networkName").ToString());
}

void FacebookAPI::TrackAdRevenue(double revenue, const std::string& module, const std::string& network) {
    if (!SocialSdk::Get().IsInitialized()) return Log::Error("FB is not initialized!");
    if (std::ranges::find(FBFullscrenAdModules, module) == FBFullscrenAdModules.end()) return;

    const double value = std::max(revenue, minReportedRevenue);
    SocialSdk::Get().LogAppEvent(adsEventName, static_cast<float>(value),
                                 {{"value", value},
                                  {"fb_num_items", 1},
                                  {"fb_currency", "USD"},
                                  {"fb_content_type", module},
                                  {"fb_content_id", network}});
    Log::Info(
        fmt::format("[AdRevenue - Facebook] Event ad_revenue_max for module {0} logged with: value =  {1} (before "
                    "round was: {3}); currency = USD; fb_content_id = {2};",
                    module, value, network, revenue));
    BufferImpression(revenue, module);
}

void FacebookAPI::BufferImpression(double revenue, const std::string& module) {
    Buffer& buffer = Slot<Buffer>();
    buffer.fbPurchaseEvents.push_back({revenue});
    if (std::ssize(buffer.fbPurchaseEvents) >= FBPurchaseEventsBufferSize) {
        // The exchange leaves the buffer empty, and the Save below stores that, so a restart does
        // not count these impressions again. The module is that of the last impression and serves
        // only the log text, since the batch may mix both kinds.
        LogPurchase(std::exchange(buffer.fbPurchaseEvents, {}), module);
    } else {
        Log::Info(fmt::format("[AdRevenue - Facebook] Ad impressions collected: {}. Buffer size is: {}",
                              buffer.fbPurchaseEvents.size(), FBPurchaseEventsBufferSize));
    }
    buffer.Save();
}

void FacebookAPI::LogPurchase(const std::vector<FBPurchaseEvent>& impressions, const std::string& module) {
    double sum = 0;
    for (const FBPurchaseEvent& impression : impressions) sum += impression.revenue;
    SocialSdk::Get().LogPurchase(
        static_cast<float>(sum), "USD",
        {{"fb_num_items", impressions.size()}, {"fb_currency", "USD"}, {"fb_content_type", "ad_revenue"}});
    Log::Info(
        fmt::format("[AdRevenue - Facebook] Event Purchase for module {0} logged with: fb_num_items = {2}; value =  "
                    "{1}; currency = USD; fb_content_type = ad_revenue;",
                    module, sum, impressions.size()));
}

void FacebookAPI::Buffer::Load() {
    appDataPathCache = Platform::Phone::Get().DataFolder().string() + "/fb.data";
    // A missing file leaves the line empty; text that raises FormatError empties the buffer.
    std::ifstream file(appDataPathCache);
    std::string line;
    std::getline(file, line);
    try {
        fbPurchaseEvents = StoredJson::Read<std::vector<FBPurchaseEvent>>(line);
    } catch (const FormatError&) {
        fbPurchaseEvents.clear();
    }
}

void FacebookAPI::Buffer::Save() const {
    std::ofstream file(appDataPathCache);
    // std::endl flushes the stream, so a failed write already shows in the state tested next.
    file << StoredJson::Write(fbPurchaseEvents) << std::endl;
    if (!file) Log::Error("Cannot write " + appDataPathCache);
}

}  // namespace Ombrik
