/*
 * Sends ordinary events under their own name and ad reports under the SDK's purchase event, both
 * with their values converted by ToParameters.
 */
#include "analytics/hub/firebase_api.h"

#include "platform/analytics/reporting_sdks.h"

namespace Ombrik {
namespace {

DataValue::Map ToParameters(const BoxedMap& data) {
    DataValue::Map parameters;
    for (const auto& [key, value] : data) {
        // An int of 5 matches neither type and goes as the text "5", while a double of 0.5 stays a
        // number.
        const bool isWideNumber = value.As<std::int64_t>() || value.As<double>();
        parameters.Set(key, isWideNumber ? value.ToData() : value.ToString());
    }
    return parameters;
}

}  // namespace

void FirebaseAPI::SendEvent(const std::string& eventName, BoxedMap& data) {
    Platform::AnalyticsSdk::Get().LogEvent(eventName, ToParameters(data));
}

void FirebaseAPI::SendADS(const std::string&, const BoxedMap& data) {
    Platform::AnalyticsSdk::Get().LogEvent(Platform::AnalyticsSdk::purchaseEvent, ToParameters(data));
}

}  // namespace Ombrik
