/*
 * Fans named events out to one list of providers and ad reports to another, logging an error for
 * each slot that holds no provider. OnStarted fills both lists from the authored type lists, so
 * what is sent before it reaches nobody.
 */
#include "analytics/hub/analytics.h"

#include "platform/phone.h"

namespace Ombrik {
namespace {

void ForEachProvider(const std::vector<Ref<IAnalytics>>& providers, const std::function<void(IAnalytics&)>& send) {
    for (const Ref<IAnalytics>& provider : providers) {
        if (provider) {
            send(*provider);
        } else {
            Log::Error(fmt::format("Analytics {} is null", ""));
        }
    }
}

}  // namespace

void Analytics::OnStarted() {
    // On the desktop player both lists stay empty, which also turns SendADS and SendBuffer into
    // no-ops, though they make no such check themselves.
    if (Platform::Phone::Get().IsDesktopPlayer()) return;
    for (StaticType id : eventsAnalitycs) eventsAnalyticsInstances.push_back(GetAnalytics(id));
    for (StaticType id : adAnalitycs) adAnalyticsInstances.push_back(GetAnalytics(id));
}

Ref<IAnalytics> Analytics::GetAnalytics(StaticType staticType) {
    if (const Ref<IAnalytics>* cached = dicts.Find(staticType)) return *cached;
    const Ref<IAnalytics> provider = StaticContainer::Get<IAnalytics>(staticType);
    if (!provider) Log::Error(fmt::format("StaticType: {} is NULL!", EnumName(staticType)));
    // Storing a null keeps later calls from asking the container and logging the error again.
    return dicts[staticType] = provider;
}

void Analytics::SendEvent(const std::string& eventName, BoxedMap& data) {
    if (Platform::Phone::Get().IsDesktopPlayer()) return;
    // The map belongs to the caller, so the global parameters are still in it after the call.
    for (const auto& [key, value] : GameManager()->GetGlobalParameters()) data.Set(key, value);
    ForEachProvider(eventsAnalyticsInstances, [&](IAnalytics& provider) { provider.SendEvent(eventName, data); });
    if (debug) Log::Info(fmt::format("Sent Event: {}; Data: {}", eventName, ToJson(data)));
}

void Analytics::SendADS(const std::string& eventName, const BoxedMap& data) {
    ForEachProvider(adAnalyticsInstances, [&](IAnalytics& provider) { provider.SendADS(eventName, data); });
}

void Analytics::SendBuffer() {
    ForEachProvider(eventsAnalyticsInstances, &IAnalytics::SendBuffer);
}

}  // namespace Ombrik
