/*
 * Combines a service initializer, a receiver of events and a step of the start-up queue in one
 * object. Until a provider becomes available, a send to all reaches nobody, and a typed send that
 * sampling allows logs an error. Nothing is queued here; holding records back is left to the
 * manager in front.
 */
#pragma once

#include "framework/contracts/ab_testing.h"
#include "framework/contracts/analytics.h"
#include "framework/startup/init_queue_service_attribute.h"
#include "framework/startup/services_initializer.h"

namespace Modules::Analytics {

/// Starts the analytics providers, then hands events and user properties to those that started.
class AnalyticsProcessor : public General::ServicesInitializer,
                           public General::IAnalyticsProcessor,
                           public General::IInitializableService {
public:
    using IAnalyticsProcessor::GetService;
    using Parameters = General::EventParameters;
    using Provider = Ref<General::IAnalyticsService>;

    static General::InitQueueServiceAttribute InitQueueService() {
        return {1, Arbel::Ioc::TypeOf<IAnalyticsProcessor>()};
    }

    void InitializeService(Arbel::Ioc::IServiceContainer& container, Callback<> onComplete,
                           ErrorCallback onError) override;
    // Starts the given services without touching the callbacks that InitializeService stores.
    void Initialize(const Arbel::Ioc::ServiceList<General::IAnalyticsService>& services) override;
    Provider GetService(std::type_index type) override;

    void SendEvent(const std::string& eventName, const Parameters& parameters = {}) override;
    void SendEvent(std::type_index type, const std::string& eventName, const Parameters& parameters = {}) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserProperty(std::type_index type, const std::string& name, const std::string& value) override;

private:
    void AvailableServices_OnCollectionChanged(const CollectionChange& change) override;
    void FinishStart(General::InitializationStatus status);
    OrderedMap<std::type_index, Provider> Available() const;
    bool IsAllowed(std::type_index type, const std::string& name);

    // Read it through Available(), which takes the lock and returns a copy.
    OrderedMap<std::type_index, Provider> availableAnalyticsServices;
    // Null until IsAllowed first finds the service, then kept.
    Ref<General::IEventsSamplingService> eventsSamplingService;
    // InitializeService sets both callbacks before the start begins, and FinishStart calls one of
    // the two.
    Callback<> onStartComplete;
    ErrorCallback onStartError;
};

}  // namespace Modules::Analytics
