#pragma once

#include <atomic>

#include "engine/engine.h"

// Stand-ins for the outside reporting services. They send nothing: each call becomes a line of the journal.
namespace Platform {

/// The "metrics" service, which gets the game's named events.
namespace Metrics {
void ReportEvent(const std::string& name, DataValue::Map parameters);
void SendEventsBuffer();
}  // namespace Metrics

/// The "crashes" service.
namespace CrashReporter {
void SetCustomKey(const std::string& key, const std::string& value);
/// Goes into the engine's own crash reports.
void SetEngineUserMetadata(const std::string& key, const std::string& value);
void SetUserId(const std::string& id);
void LogException(const std::string& message);
}  // namespace CrashReporter

/// The "attribution" service.
namespace Attribution {
using Parameters = OrderedMap<std::string, std::string>;

/// The key and the id stay out of the journal. The stand-in never has conversion data for `receiver`.
void Initialize(const std::string& developerKey, const std::string& appId, const Owner& receiver);
void SetDebug(bool isOn);
void StartAdRevenue();
void SetAdRevenueDebug(bool isOn);
void Launch();
void SendEvent(const std::string& name, const Parameters& parameters = {});
void LogAdRevenue(const std::string& network, const std::string& mediation, double revenue, const std::string& currency,
                  const Parameters& parameters = {});
}  // namespace Attribution

/// The "analytics" service. Its events may be logged on any thread.
class AnalyticsSdk {
public:
    enum class DependencyStatus { Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther };

    static constexpr const char* purchaseEvent = "purchase";
    static constexpr const char* screenViewEvent = "screen_view";

    static AnalyticsSdk& Get() { return Slot<AnalyticsSdk>(); }

    /// Ends on a later frame with `dependencyStatus`.
    TaskOf<DependencyStatus> CheckAndFixDependencies();
    void SetDebugLogLevel();
    void SetCollectionEnabled(bool isEnabled);
    void LogEvent(const std::string& name);
    /// Each parameter is an integer, a floating number, a text, or null for a text parameter without text.
    void LogEvent(const std::string& name, DataValue::Map parameters);
    void SetUserProperty(const std::string& name, const std::string& value);
    void SetUserId(const std::string& id);

    DependencyStatus dependencyStatus = DependencyStatus::Available;
};
ENUM_NAMES(AnalyticsSdk::DependencyStatus, Available, UnavailableDisabled, UnavailableUpdateRequired, UnavailableOther);

/// The "social" service: the social network's app events.
class SocialSdk : public Object {
public:
    static SocialSdk& Get() { return Slot<SocialSdk>(); }

    bool IsInitialized() const { return isInitialized; }
    /// Completes on a later frame.
    void Initialize(Callback<> onComplete);
    void ActivateApp();
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, DataValue::Map parameters);
    void LogPurchase(float amount, const std::string& currency, DataValue::Map parameters);

private:
    bool isInitialized = false;
};

}  // namespace Platform
