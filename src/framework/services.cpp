/*
 * Owns the global service container and remembers the services that the named accessors have
 * found. An accessor calls Cached, which looks in the slot for that service type and goes to the
 * container through GetService only while the slot is empty. The contract headers are included
 * here because the accessors need the full interface types.
 */
#include "framework/services.h"

#include "framework/contracts/ab_testing.h"
#include "framework/contracts/advertising.h"
#include "framework/contracts/analytics.h"
#include "framework/contracts/device_services.h"
#include "framework/contracts/privacy.h"
#include "framework/contracts/sound.h"
#include "framework/ioc/service_container.h"

namespace Modules::General {
namespace {

struct Global {
    Ioc::ServiceContainer container;
};

// One slot and one mutex per service type, so looking up one service does not block callers of
// another.
template <class T>
struct CacheSlot {
    std::mutex lock;
    Ioc::ServiceRef<T> service;
};

template <class T>
Ref<T> Cached() {
    CacheSlot<T>& slot = Slot<CacheSlot<T>>();
    std::unique_lock lock(slot.lock);
    // An empty result counts as not found, so a call made before the service is bound does not
    // spoil later ones: they search again.
    if (slot.service) return slot.service;
    // The mutex is not recursive. If it stayed locked, a service whose construction came back to
    // the accessor of the same type would wait for itself.
    lock.unlock();  // Building the service may ask for others.
    const Ioc::ServiceRef<T> service = Services::GetService<T>();
    lock.lock();
    return slot.service = service;
}

}  // namespace

// GetService and the registration helpers all go through this one object, so what they bind is
// what they later find.
Ioc::IServiceContainer& Services::Container() {
    return Slot<Global>().container;
}

Ref<IAdvertisingManager> Services::AdvertisingManager() {
    return Cached<IAdvertisingManager>();
}

Ref<ISoundManager> Services::SoundManager() {
    return Cached<ISoundManager>();
}

Ref<IAbTestService> Services::AbTestService() {
    return Cached<IAbTestService>();
}

Ref<IAdvertisingManagerSettings> Services::AdvertisingManagerSettings() {
    return Cached<IAdvertisingManagerSettings>();
}

Ref<IStatisticsManager> Services::StatisticsManager() {
    return Cached<IStatisticsManager>();
}

Ref<IAtTrackingManager> Services::AtTrackingManager() {
    return Cached<IAtTrackingManager>();
}

Ref<IAnalyticsManager> Services::AnalyticsManager() {
    return Cached<IAnalyticsManager>();
}

Ref<IAnalyticsProcessor> Services::AnalyticsProcessor() {
    return Cached<IAnalyticsProcessor>();
}

Ref<IAnalyticsManagerSettings> Services::AnalyticsManagerSettings() {
    return Cached<IAnalyticsManagerSettings>();
}

Ref<INotificationManager> Services::NotificationManager() {
    return Cached<INotificationManager>();
}

Ref<IPrivacyManager> Services::PrivacyManager() {
    return Cached<IPrivacyManager>();
}

Ref<ISystemPopupService> Services::SystemPopupService() {
    return Cached<ISystemPopupService>();
}

Ref<IEventsSamplingService> Services::EventsSamplingService() {
    return Cached<IEventsSamplingService>();
}

Ref<ILocalizationManager> Services::LocalizationManager() {
    return Cached<ILocalizationManager>();
}

}  // namespace Modules::General
