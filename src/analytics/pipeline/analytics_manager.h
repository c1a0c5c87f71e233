/*
 * Holds the list of providers to start and the manager through which callers send events and user
 * properties. Both kinds of call come in three forms: for all providers, for one type, or for a
 * list of types. The manager looks the processor up on each call, so it needs no signal when one
 * becomes available.
 */
#pragma once

#include "framework/contracts/analytics.h"
#include "framework/services.h"
#include "framework/startup/init_queue_service_attribute.h"

namespace Modules::Analytics {

/// Names the providers that the processor starts.
class AnalyticsManagerSettings : public Object, public General::IAnalyticsManagerSettings {
public:
    using ServiceList = Arbel::Ioc::ServiceList<General::IAnalyticsService>;

    ServiceList Services() const override { return services; }
    void SetServices(ServiceList value) { services = std::move(value); }

private:
    ServiceList services;
};

/// The pipeline's front door. What arrives before the processor has started is stored, and sent ahead of the next call.
class AnalyticsManager : public Object, public General::IAnalyticsManager {
public:
    using Parameters = General::EventParameters;
    using TypeList = std::vector<std::type_index>;

    static General::InitQueueServiceAttribute InitQueueService() {
        return {-999, Arbel::Ioc::TypeOf<IAnalyticsManager>()};
    }
    static Ref<IAnalyticsManager> Instance() { return General::Services::AnalyticsManager(); }

    AnalyticsManager();

    void SendEvent(const std::string& eventName, const Parameters& parameters = {}) override;
    void SendEvent(std::type_index type, const std::string& eventName, const Parameters& parameters = {}) override;
    void SendEvent(const TypeList& types, const std::string& eventName, const Parameters& parameters = {}) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserProperty(std::type_index type, const std::string& name, const std::string& value) override;
    void SetUserProperty(const TypeList& types, const std::string& name, const std::string& value) override;

private:
    // A record names its provider by the class's qualified name; without one it is for all.
    struct CachedEvent {
        // Written as FullTypeName gives it, for example Modules.Analytics.AnalyticsManager for a
        // class of that name. Renaming a provider's class or its namespace leaves its stored
        // records without a match.
        std::optional<std::string> type;
        std::string eventName;
        Parameters parameters;

        AUTHORED_RECORD(CachedEvent, type, eventName, parameters);
    };

    struct CachedUserProperty {
        std::optional<std::string> type;
        std::string name;
        std::string value;

        AUTHORED_RECORD(CachedUserProperty, type, name, value);
    };

    // The key must be the one that the cache was loaded from, since saving and deleting both go
    // through it.
    template <class Record>
    void Submit(std::vector<Record>& cache, const char* key, const Record& record);
    std::string Remember(std::type_index type);
    // Looks among the names remembered in this run, then among the configured services; empty if
    // neither has the name.
    std::optional<std::type_index> Recall(const std::string& typeName) const;
    void Forward(General::IAnalyticsProcessor& processor, const CachedEvent& event) const;
    void Forward(General::IAnalyticsProcessor& processor, const CachedUserProperty& property) const;

    // Waiting records, oldest first, mirrored in the player prefs so that they can outlast this
    // run.
    std::vector<CachedEvent> cachedEvents;
    std::vector<CachedUserProperty> cachedUserProperties;
    // Filled by typed calls and never stored, so after a restart it does not know the names in
    // loaded records.
    std::map<std::string, std::type_index> typesByName;
};

}  // namespace Modules::Analytics
