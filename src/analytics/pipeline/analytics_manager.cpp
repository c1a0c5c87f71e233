/*
 * Passes events and user properties to the processor, or keeps them in memory and in the player
 * prefs while there is none. The public calls build a record and give it to Submit, which caches
 * it or forwards it after the backlog. A record holds its provider as a name, because a type_index
 * means nothing in another run; Remember and Recall translate between the two. Events and
 * properties have separate caches, so each backlog waits for the next call of its own kind.
 */
#include "analytics/pipeline/analytics_manager.h"

#include "analytics/pipeline/full_type_name.h"
#include "framework/persistence/custom_player_prefs.h"

namespace Modules::Analytics {
namespace {

using General::CustomPlayerPrefs;

constexpr const char* eventCacheKey = "analytics_event_cache";
constexpr const char* propertyCacheKey = "analytics_property_cache";

template <class Record>
std::vector<Record> LoadCache(const char* key) {
    // Stored data that cannot be read is logged and replaced by an empty list, so it does not stop
    // the manager from being constructed.
    try {
        return CustomPlayerPrefs::GetObjectValue<std::vector<Record>>(key);
    } catch (const Error& error) {
        Log::Warning(fmt::format("The stored {} is dropped: {}", key, error.what()));
        return {};
    }
}

}  // namespace

AnalyticsManager::AnalyticsManager()
    : cachedEvents(LoadCache<CachedEvent>(eventCacheKey)),
      cachedUserProperties(LoadCache<CachedUserProperty>(propertyCacheKey)) {}

template <class Record>
void AnalyticsManager::Submit(std::vector<Record>& cache, const char* key, const Record& record) {
    const Ref<General::IAnalyticsProcessor> processor = General::Services::AnalyticsProcessor();
    if (!processor) {
        cache.push_back(record);
        // The whole list is saved with each new record, so that a later run can load it in the
        // constructor.
        return CustomPlayerPrefs::SetObjectValue(key, cache);
    }
    if (record.type || !cache.empty()) {
        // The backlog goes out before the new record to keep the order of the calls. The member is
        // emptied before the loop starts, so a call made from inside Forward does not send the old
        // records twice.
        for (const Record& cached : std::exchange(cache, {})) Forward(*processor, cached);
        CustomPlayerPrefs::DeleteKey(key);
    }
    Forward(*processor, record);
}

void AnalyticsManager::SendEvent(const std::string& eventName, const Parameters& parameters) {
    Submit(cachedEvents, eventCacheKey, {std::nullopt, eventName, parameters});
}

void AnalyticsManager::SendEvent(std::type_index type, const std::string& eventName, const Parameters& parameters) {
    Submit(cachedEvents, eventCacheKey, {Remember(type), eventName, parameters});
}

void AnalyticsManager::SendEvent(const TypeList& types, const std::string& eventName, const Parameters& parameters) {
    // Makes one record per entry: an empty list sends nothing, and a type listed twice is sent
    // twice.
    for (std::type_index type : types) SendEvent(type, eventName, parameters);
}

void AnalyticsManager::SetUserProperty(const std::string& name, const std::string& value) {
    Submit(cachedUserProperties, propertyCacheKey, {std::nullopt, name, value});
}

void AnalyticsManager::SetUserProperty(std::type_index type, const std::string& name, const std::string& value) {
    Submit(cachedUserProperties, propertyCacheKey, {Remember(type), name, value});
}

void AnalyticsManager::SetUserProperty(const TypeList& types, const std::string& name, const std::string& value) {
    for (std::type_index type : types) SetUserProperty(type, name, value);
}

std::string AnalyticsManager::Remember(std::type_index type) {
    // For a name already known, emplace keeps the old entry and returns it, so repeated calls give
    // the same key.
    return typesByName.emplace(FullTypeName(type), type).first->first;
}

std::optional<std::type_index> AnalyticsManager::Recall(const std::string& typeName) const {
    if (const auto known = typesByName.find(typeName); known != typesByName.end()) return known->second;
    // A record of an earlier run can only be for one of the configured providers.
    if (const auto settings = General::Services::AnalyticsManagerSettings()) {
        for (const auto& service : settings->Services()) {
            // Dereferencing gives typeid the concrete class of the service, not the interface.
            if (FullTypeName(typeid(*service)) == typeName) return typeid(*service);
        }
    }
    return std::nullopt;
}

void AnalyticsManager::Forward(General::IAnalyticsProcessor& processor, const CachedEvent& event) const {
    if (!event.type) return processor.SendEvent(event.eventName, event.parameters);
    // A record whose name Recall cannot resolve is skipped, and the rest of the backlog still goes
    // out.
    if (const auto type = Recall(*event.type)) processor.SendEvent(*type, event.eventName, event.parameters);
}

void AnalyticsManager::Forward(General::IAnalyticsProcessor& processor, const CachedUserProperty& property) const {
    if (!property.type) return processor.SetUserProperty(property.name, property.value);
    if (const auto type = Recall(*property.type)) processor.SetUserProperty(*type, property.name, property.value);
}

}  // namespace Modules::Analytics
