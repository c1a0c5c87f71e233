/*
 * Connects the module contracts to the platform's analytics and crash reporting SDKs. The modules
 * hold no state of their own; each call goes directly to the SDK. Event parameters are converted
 * on the way, and the dependency check reports failure through the log, not to its caller.
 */
#include "analytics/providers/firebase_implementations.h"

#include "platform/analytics/reporting_sdks.h"

namespace Modules::Analytics {

using General::CustomDebug;
using Platform::AnalyticsSdk;
namespace CrashReporter = Platform::CrashReporter;

void FirebaseAnalyticsAttribution::SetUserConsent(bool isConsentAvailable) {
    CustomDebug::LogFormat("[Firebase] Requested set user consent to {0}", BoxedValue(isConsentAvailable).ToString());
    AnalyticsSdk::Get().SetCollectionEnabled(true);
    CustomDebug::LogFormat("[Firebase] Set user consent to {0}", BoxedValue(true).ToString());
}

void FirebaseAnalyticsAttribution::SetUserId(Text id) {
    AnalyticsSdk::Get().SetUserId(id);
}

void FirebaseAnalyticsImplementation::LogEvent(Text name, const BoxedMap& parameters) {
    // An event without parameters uses the SDK's name-only form, with no empty map.
    if (parameters.empty()) return AnalyticsSdk::Get().LogEvent(name);
    DataValue::Map converted;
    for (const auto& [key, value] : parameters) {
        const DataValue data = value.ToData();
        // Numbers and null keep their kind, and everything else becomes text. A level of 3 stays
        // the number 3, while a list is sent as its printed form.
        converted.Set(key, data.IsNumber() || data.IsNull() ? data : value.ToString());
    }
    AnalyticsSdk::Get().LogEvent(name, std::move(converted));
}

void FirebaseAnalyticsImplementation::SetUserProperty(Text name, Text value) {
    AnalyticsSdk::Get().SetUserProperty(name, value);
}

void FirebaseAnalyticsImplementation::SetScreenName(Text screenName, Text screenClass) {
    AnalyticsSdk::Get().LogEvent(AnalyticsSdk::screenViewEvent, {{screenName, screenClass}});
}

void FirebaseCrashlyticsImplementation::SetUserMetadata(Text key, Text value) {
    // The pair is written twice, as a custom key of the report and as the engine's user metadata.
    CrashReporter::SetCustomKey(key, value);
    CrashReporter::SetEngineUserMetadata(key, value);
}

void FirebaseCrashlyticsImplementation::SetUserId(Text id) {
    CrashReporter::SetUserId(id);
}

void FirebaseCrashlyticsImplementation::LogException(const std::exception& exception) {
    // Only the message text is passed on; the exception's type is not part of the call.
    CrashReporter::LogException(exception.what());
}

Task FirebaseInitializationImplementation::Initialize(std::shared_ptr<ZoFirebaseSettings>) {
    const AnalyticsSdk::DependencyStatus status = co_await AnalyticsSdk::Get().CheckAndFixDependencies();
    if (status != AnalyticsSdk::DependencyStatus::Available) {
        // The task still ends normally, so the manager goes on to start the groups of lower
        // priority.
        Log::Error(fmt::format("Could not resolve all Firebase dependencies: {}", EnumName(status)));
        co_return;
    }
    // Reached only when the dependencies are available.
    if (CustomDebug::Enable()) AnalyticsSdk::Get().SetDebugLogLevel();
}

}  // namespace Modules::Analytics
