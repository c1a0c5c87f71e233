/*
 * Starts the attribution library with the key and app id from the settings, and passes events to
 * it with their name and parameters unchanged.
 */
#include "analytics/providers/apps_flyer_analytics_service_implementor.h"

#include "platform/analytics/reporting_sdks.h"

namespace Modules::Analytics {

namespace Attribution = Platform::Attribution;

void AppsFlyerAnalyticsServiceImplementor::SendStaticEvent(const std::string& name,
                                                           const General::EventParameters& parameters) {
    Attribution::SendEvent(name, parameters);
}

void AppsFlyerAnalyticsServiceImplementor::Initialize() {
    General::CustomDebug::Log("[Appsflyer] Init start");
    Attribution::Initialize(appsFlyerSettings->devKey, appsFlyerSettings->appID, AppLifetime());
    Attribution::SetDebug(IsDebug);
    Attribution::StartAdRevenue();
    Attribution::SetAdRevenueDebug(IsDebug);
    Attribution::Launch();
    // Raised after Launch returns, so listeners hear of success only when all the set-up calls
    // above have been made.
    OnServiceInitialized.Raise(this, General::InitializationStatus::Success);
    Log::Info("[Appsflyer] Init complete");
}

}  // namespace Modules::Analytics
