/*
 * Turns the calls to five reporting services into journal entries, all through `Record`, which
 * takes the service, the call and its details. Most calls are over once the entry is written. Two
 * also answer their caller later: the dependency check through a task, and the social service's
 * start through `AnswerLater`.
 */
#include "platform/analytics/reporting_sdks.h"

#include "platform/answer_later.h"
#include "platform/journal.h"

namespace Platform {
namespace {

void Record(const char* service, const char* call, DataValue::Map details = {}) {
    Journal::Get().Record(service, call, std::move(details));
}

// Without parameters this gives an empty map, so an entry built with it still has its `params`
// member.
DataValue::Map ToData(const Attribution::Parameters& parameters) {
    DataValue::Map data;
    for (const auto& [key, value] : parameters) data.Set(key, value);
    return data;
}

}  // namespace

void Metrics::ReportEvent(const std::string& name, DataValue::Map parameters) {
    Record("metrics", "event", {{"name", name}, {"params", std::move(parameters)}});
}

// Nothing is held back here: each event is already in the journal when it is reported, and this
// adds only an entry for the flush itself.
void Metrics::SendEventsBuffer() {
    Record("metrics", "flush");
}

void CrashReporter::SetCustomKey(const std::string& key, const std::string& value) {
    Record("crashes", "custom_key", {{"name", key}, {"value", value}});
}

void CrashReporter::SetEngineUserMetadata(const std::string& key, const std::string& value) {
    Record("crashes", "engine_metadata", {{"name", key}, {"value", value}});
}

void CrashReporter::SetUserId(const std::string& id) {
    Record("crashes", "user_id", {{"id", id}});
}

void CrashReporter::LogException(const std::string& message) {
    Record("crashes", "exception", {{"message", message}});
}

void Attribution::Initialize(const std::string&, const std::string&, const Owner&) {
    Record("attribution", "init");
}

// Only noted: neither this nor `SetAdRevenueDebug` changes what later calls record.
void Attribution::SetDebug(bool isOn) {
    Record("attribution", "debug", {{"enabled", isOn}});
}

void Attribution::StartAdRevenue() {
    Record("attribution", "ad_revenue_start");
}

void Attribution::SetAdRevenueDebug(bool isOn) {
    Record("attribution", "ad_revenue_debug", {{"enabled", isOn}});
}

void Attribution::Launch() {
    Record("attribution", "launch");
}

void Attribution::SendEvent(const std::string& name, const Parameters& parameters) {
    Record("attribution", "event", {{"name", name}, {"params", ToData(parameters)}});
}

void Attribution::LogAdRevenue(const std::string& network, const std::string& mediation, double revenue,
                               const std::string& currency, const Parameters& parameters) {
    // `revenue` goes in as a number, while the values in `params` are texts.
    Record("attribution", "ad_revenue",
           {{"network", network},
            {"mediation", mediation},
            {"revenue", revenue},
            {"currency", currency},
            {"params", ToData(parameters)}});
}

TaskOf<AnalyticsSdk::DependencyStatus> AnalyticsSdk::CheckAndFixDependencies() {
    Record("analytics", "check_dependencies");
    co_await NextFrame();
    // Read after the wait, so a status set before the next frame still decides the answer.
    co_return dependencyStatus;
}

void AnalyticsSdk::SetDebugLogLevel() {
    Record("analytics", "log_level", {{"level", "Debug"}});
}

// Only noted as well; events logged after switching collection off are still recorded.
void AnalyticsSdk::SetCollectionEnabled(bool isEnabled) {
    Record("analytics", "collection", {{"enabled", isEnabled}});
}

// Leaves `params` out of the entry, whereas the overload below writes it even when the map is
// empty.
void AnalyticsSdk::LogEvent(const std::string& name) {
    Record("analytics", "event", {{"name", name}});
}

void AnalyticsSdk::LogEvent(const std::string& name, DataValue::Map parameters) {
    Record("analytics", "event", {{"name", name}, {"params", std::move(parameters)}});
}

void AnalyticsSdk::SetUserProperty(const std::string& name, const std::string& value) {
    Record("analytics", "user_property", {{"name", name}, {"value", value}});
}

void AnalyticsSdk::SetUserId(const std::string& id) {
    Record("analytics", "user_id", {{"id", id}});
}

void SocialSdk::Initialize(Callback<> onComplete) {
    Record("social", "init");
    // `this` owns the answer, so it is dropped if the service is gone by then. The flag is set
    // before `onComplete` runs, so that the callback already finds `IsInitialized` true.
    AnswerLater({this, [this, onComplete] {
                     isInitialized = true;
                     onComplete();
                 }});
}

void SocialSdk::ActivateApp() {
    Record("social", "activate");
}

void SocialSdk::LogAppEvent(const std::string& name, std::optional<float> valueToSum, DataValue::Map parameters) {
    // A missing sum is recorded as null, which keeps it apart from a sum of 0: the test asks
    // whether there is a value, not whether it is zero.
    const DataValue sum = valueToSum ? DataValue(*valueToSum) : DataValue();
    Record("social", "event", {{"name", name}, {"value_to_sum", sum}, {"params", std::move(parameters)}});
}

// Recorded under a call name of its own, so a search of the journal for the service's `event`
// entries does not find purchases.
void SocialSdk::LogPurchase(float amount, const std::string& currency, DataValue::Map parameters) {
    Record("social", "purchase", {{"amount", amount}, {"currency", currency}, {"params", std::move(parameters)}});
}

}  // namespace Platform
