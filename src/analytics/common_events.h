#pragma once

#include "analytics/boxed_value.h"
#include "framework/contracts/advertising_models.h"

namespace Modules::Analytics {

enum class SegmentResult { Complete = 0, Fail = 1, Exit = 2, Restart = 3, GameQuit = 4 };
ENUM_NAMES(SegmentResult, Complete, Fail, Exit, Restart, GameQuit);

enum class LevelResult { Complete = 0, Exit = 1, GameQuit = 2 };
ENUM_NAMES(LevelResult, Complete, Exit, GameQuit);

/// One step in the life of an ad, as analytics hears of it.
struct ADSAnalyticsInfo {
    std::optional<std::string> adType;
    std::string placement;
    std::string result;
    bool connection = false;
    std::optional<BoxedMap> data;  ///< The ad module's "network", "creo_id" and "revenue".
};

struct VideoAdsAvailableResult {
    static constexpr const char* Success = "success";
    static constexpr const char* NotAvailable = "not_available";
};

struct VideoAdsStartedResult {
    static constexpr const char* Start = "start";
    static constexpr const char* Fail = "fail";
};

struct VideoAdsWatchResult {
    static constexpr const char* Watched = "watched";
    static constexpr const char* Clicked = "clicked";
    static constexpr const char* Canceled = "canceled";
};

/// Where the advertising layer reports, and the game's analytics listens. Main thread only.
class CommonEvents {
public:
    using AdModule = General::AdModule;
    using AdActionResultType = General::AdActionResultType;
    using SegmentResult = Analytics::SegmentResult;
    using LevelResult = Analytics::LevelResult;
    using Hook = Event<const ADSAnalyticsInfo&>;
    using Text = const std::string&;
    using Data = const std::optional<BoxedMap>&;

    static Hook& OnVideoAdsAvailable() { return Slot<CommonEvents>().onVideoAdsAvailable; }
    static Hook& OnVideoAdsStarted() { return Slot<CommonEvents>().onVideoAdsStarted; }
    static Hook& OnVideoAdsWatch() { return Slot<CommonEvents>().onVideoAdsWatch; }

    static std::optional<std::string> ModuleToStrAppmetrica(AdModule adModule);

    // Extension points: no event is made of these.
    static void SendAdRequest(Text /*serviceName*/, AdModule, Text /*adIdentifier*/) {}
    static void SendAdRespond(Text /*serviceName*/, AdModule, int /*delay*/, Text /*responseResultType*/,
                              Text /*errorDescription*/, Text /*adIdentifier*/) {}
    static void SendImpressionData(Text /*serviceName*/, Text /*impressionJsonData*/, Text /*adIdentifier*/,
                                   float /*revenue*/) {}
    static void SendAdStarted(AdModule, AdActionResultType, int /*delay*/, Text /*errorDescription*/,
                              Text /*adIdentifier*/, Text /*placement*/, Data) {}
    static void SendAdExpire(Text /*serviceName*/, AdModule, int /*delay*/, Text /*adIdentifier*/) {}

    static void SendAdAvailabilityCheck(Text serviceName, AdModule adModule, bool adAvailabilityStatus,
                                        Text adPlacement, Text errorDescription);
    static void SendAdShow(Text serviceName, AdModule adModule, AdActionResultType responseResultType, int delay,
                           Text errorDescription, Text adIdentifier, Text placement, Data data);
    /// Between two shows only the first click is reported, and after it no hide.
    static void SendAdClick(Text serviceName, AdModule adModule, Text adIdentifier, Text placement, Data data);
    static void SendAdHide(AdModule adModule, AdActionResultType responseResultType, Text placement, Data data);

private:
    static void Raise(const Hook& hook, AdModule adModule, Text placement, const char* result, Data data);

    Hook onVideoAdsAvailable;
    Hook onVideoAdsStarted;
    Hook onVideoAdsWatch;
    bool adClicked = false;
};

}  // namespace Modules::Analytics
