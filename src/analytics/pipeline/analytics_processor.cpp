/*
 * Starts the analytics providers and routes events and user properties to the available ones.
 * InitializeService keeps the callbacks, and Initialize waits for a device id before it hands the
 * services to the base initializer, whose OnInitialized event leads to FinishStart. Collection
 * changes update the map of available providers, and each send works on a copy of it. Sends
 * without a type run the typed form once per provider, so sampling is decided for each one.
 */
#include "analytics/pipeline/analytics_processor.h"

#include "analytics/pipeline/full_type_name.h"
#include "framework/contracts/ab_testing.h"
#include "framework/device/device_info.h"
#include "framework/logging/custom_debug.h"
#include "framework/services.h"

namespace Modules::Analytics {

using General::CustomDebug;
using General::InitializationStatus;

void AnalyticsProcessor::InitializeService(Arbel::Ioc::IServiceContainer& container, Callback<> onComplete,
                                           ErrorCallback onError) {
    const auto settings = container.GetService<General::IAnalyticsManagerSettings>();
    // This exit comes before anything is stored or subscribed, so FinishStart is not left waiting
    // for a start that never began.
    if (!settings) return onError(this, InitializationStatus::Failed);
    onStartComplete = std::move(onComplete);
    onStartError = std::move(onError);
    // Subscribing comes before Initialize, so that a start which finishes at once is still heard.
    OnInitialized.Add(this, &AnalyticsProcessor::FinishStart);
    Initialize(settings->Services());
}

void AnalyticsProcessor::FinishStart(InitializationStatus status) {
    // Unsubscribing first keeps a later raise of the event from calling these callbacks again.
    OnInitialized.Remove(this, &AnalyticsProcessor::FinishStart);
    // A warning also goes to the error callback; the status passed along tells it apart from a
    // failure.
    if (status == InitializationStatus::Warning || status == InitializationStatus::Failed) {
        return onStartError(this, status);
    }
    onStartComplete();
}

void AnalyticsProcessor::Initialize(const Arbel::Ioc::ServiceList<General::IAnalyticsService>& services) {
    // The list is captured by value, so it stays valid if the device id arrives after Initialize
    // has returned.
    const auto start = [this, services](const std::string& deviceId) {
        // Every service gets the id before the first one is initialized.
        for (const auto& service : services) service->SetDeviceId(deviceId);
        ServicesInitializer::Initialize({services.begin(), services.end()});
    };
    General::DeviceInfo::RequestDeviceId({this, start});
}

void AnalyticsProcessor::AvailableServices_OnCollectionChanged(const CollectionChange& change) {
    const Provider provider = change.service.As<General::IAnalyticsService>();
    if (change.action == CollectionChange::Action::Add) {
        // The key is the concrete class, so two providers of the same class would share one entry.
        availableAnalyticsServices.Set(typeid(*provider), provider);
    } else {
        availableAnalyticsServices.Remove(typeid(*provider));
    }
}

OrderedMap<std::type_index, AnalyticsProcessor::Provider> AnalyticsProcessor::Available() const {
    // The lock covers only the copying; callers then loop and call providers without holding it.
    const std::lock_guard lock(serviceInitializationLock);
    return availableAnalyticsServices;
}

AnalyticsProcessor::Provider AnalyticsProcessor::GetService(std::type_index type) {
    const Provider provider = Available().GetOr(type);
    if (!provider) CustomDebug::LogErrorFormat("Service with type {0} is empty", FullTypeName(type));
    return provider;
}

void AnalyticsProcessor::SendEvent(const std::string& eventName, const Parameters& parameters) {
    for (std::type_index type : Available().Keys()) SendEvent(type, eventName, parameters);
}

void AnalyticsProcessor::SendEvent(std::type_index type, const std::string& eventName, const Parameters& parameters) {
    // Sampling is checked first, so a blocked event returns without the error below, even if its
    // provider is unavailable.
    if (!IsAllowed(type, eventName)) return;
    // Looked up afresh, since a provider may have gone after the broadcast took its list of keys.
    if (const Provider provider = Available().GetOr(type)) return provider->SendEvent(eventName, parameters);
    CustomDebug::LogErrorFormat("Can't send event to service with type {0}. Service is not available", FullTypeName(type));
}

void AnalyticsProcessor::SetUserProperty(const std::string& name, const std::string& value) {
    for (std::type_index type : Available().Keys()) SetUserProperty(type, name, value);
}

void AnalyticsProcessor::SetUserProperty(std::type_index type, const std::string& name, const std::string& value) {
    if (!IsAllowed(type, name)) return;
    if (const Provider provider = Available().GetOr(type)) return provider->SetUserProperty(name, value);
    CustomDebug::LogErrorFormat("Can't set property in service with type {0}. Service is not available", FullTypeName(type));
}

bool AnalyticsProcessor::IsAllowed(std::type_index type, const std::string& name) {
    // The lookup is repeated on each call until the service is found; until then nothing is
    // blocked.
    if (!eventsSamplingService) eventsSamplingService = General::Services::EventsSamplingService();
    const std::string module = FullTypeName(type);
    if (!eventsSamplingService || !eventsSamplingService->IsBlockingEventsEnabledForModule(module)) return true;
    const std::vector<std::string> blocked = eventsSamplingService->FindBlockedEventsListForModule(module);
    // Event names and property names are both compared with this one list, and only an exact match
    // blocks.
    return std::ranges::find(blocked, name) == blocked.end();
}

}  // namespace Modules::Analytics
