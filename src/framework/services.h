/*
 * Gives static access to one container, both to look services up and to register them. Lookups go
 * either through the named accessors, which remember their result, or through GetService and
 * GetRequiredService, which ask the container on each call. Registrations start as a fluent
 * descriptor from CreateService or CreateEngineService; the Scoped and Singleton helpers finish
 * that chain themselves and return nothing.
 */
#pragma once

#include "framework/ioc/fluent_descriptors.h"

namespace Modules::General {

namespace Ioc = Arbel::Ioc;

// Forward declarations are enough while the accessors only name these types in `Ref`. Code that
// calls methods on a returned service has to include its contract header.
class IAbTestService;
class IAdvertisingManager;
class IAdvertisingManagerSettings;
class IAnalyticsManager;
class IAnalyticsManagerSettings;
class IAnalyticsProcessor;
class IAtTrackingManager;
class IEventsSamplingService;
class ILocalizationManager;
class INotificationManager;
class IPrivacyManager;
class ISoundManager;
class IStatisticsManager;
class ISystemPopupService;

/// The static service locator, over the one global container.
class Services {
public:
    // Each gives nothing until its service is bound, and from then on the first one that it found.
    static Ref<IAdvertisingManager> AdvertisingManager();
    static Ref<ISoundManager> SoundManager();
    static Ref<IAbTestService> AbTestService();
    static Ref<IAdvertisingManagerSettings> AdvertisingManagerSettings();
    static Ref<IStatisticsManager> StatisticsManager();
    static Ref<IAtTrackingManager> AtTrackingManager();
    static Ref<IAnalyticsManager> AnalyticsManager();
    static Ref<IAnalyticsProcessor> AnalyticsProcessor();
    static Ref<IAnalyticsManagerSettings> AnalyticsManagerSettings();
    static Ref<INotificationManager> NotificationManager();
    static Ref<IPrivacyManager> PrivacyManager();
    static Ref<ISystemPopupService> SystemPopupService();
    static Ref<IEventsSamplingService> EventsSamplingService();
    static Ref<ILocalizationManager> LocalizationManager();

    static Ioc::IServiceContainer& Container();

    // Takes nothing from the accessors' cache. After a service is bound anew, an accessor that has
    // already found one keeps returning the old one, while this asks the container again.
    template <class T>
    static Ioc::ServiceRef<T> GetService() {
        return Container().GetService<T>();
    }

    template <class T>
    static Ioc::ServiceRef<T> GetRequiredService() {
        return Container().GetRequiredService<T>();
    }

    /// Not yet applied.
    template <class TInterface, class TService>
    static Ioc::ServiceFluentDescriptor CreateService() {
        return Ioc::CreateService<TService>(Container()).template BindTo<TInterface>();
    }

    /// Not yet applied; nothing when the instance is no `TService`.
    template <class TInterface, class TService>
    static std::optional<Ioc::ServiceFluentDescriptor> CreateService(const Ioc::ServiceRef<TInterface>& instance) {
        // The cast is only a test here. The instance is handed on as `Object`, so the descriptor's
        // setter needs no knowledge of the service type.
        if (!instance.template Cast<TService>()) return std::nullopt;
        return CreateService<TInterface, TService>().SetImplementationInstance(instance.template Cast<Object>());
    }

    // The descriptor is dropped after the lifetime is chosen. A caller that needs further settings
    // starts from CreateService and picks the lifetime last.
    template <class TInterface, class TService>
    static void CreateServiceScoped() {
        CreateService<TInterface, TService>().AsScoped();
    }

    template <class TInterface, class TService>
    static void CreateServiceSingleton() {
        CreateService<TInterface, TService>().AsSingleton();
    }

    /// The instance is a `shared_ptr`, or a `Ref` to a component.
    template <class TInterface, class TService = TInterface>
    static void CreateServiceSingleton(const Ioc::ServiceRef<TInterface>& instance) {
        // An instance that is no `TService` registers nothing and reports nothing; the caller
        // notices only when a later lookup finds no service.
        if (auto descriptor = CreateService<TInterface, TService>(instance)) descriptor->AsSingleton();
    }

    template <class T>
    static Ioc::EngineFluentDescriptor<T> CreateEngineService() {
        return Ioc::CreateEngineService<T>(Container());
    }

    /// Not yet applied; the given object itself is the service.
    template <class TInterface, class TService>
    static Ioc::EngineFluentDescriptor<TService> CreateEngineService(const Ioc::ServiceRef<TService>& instance) {
        // Creation on demand is switched off because the object already exists, and SetUseInstance
        // makes the given object the service. The descriptor goes back to the caller, who
        // completes the registration.
        return CreateEngineService<TService>()
            .template BindTo<TInterface>()
            .SetInstantiateOnDemand(false)
            .SetImplementationInstance(instance)
            .SetUseInstance();
    }
};

}  // namespace Modules::General
