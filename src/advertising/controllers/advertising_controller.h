#pragma once

#include "advertising/controllers/ad_analytics_tracker.h"
#include "advertising/controllers/module_implementors.h"

namespace Modules::Advertising {

/// A started network, and its module of one format.
struct AdvertisingServiceInfo {
    Ref<IAdvertisingService> advertisingService;
    Ref<EventAdsImplementor> controlledElement;
    std::string unitId;  ///< Of its last successful load.
};

/// Stands between the manager and the networks for one ad format: knows what is showing and who waits for its result.
class AdvertisingControllerBase : public Object {
public:
    using TextRef = const std::string&;
    using Service = Ref<IAdvertisingService>;
    using ServiceInfo = std::shared_ptr<AdvertisingServiceInfo>;

    /// A service is used from when it reports a successful start.
    void Initialize(const Ioc::ServiceList<IAdvertisingService>& services, const AdAnalyticsTracker& tracker);

    bool IsShowing() const { return isShowing; }
    const std::string& AdvertisingPlacement() const { return advertisingPlacement; }
    void SetAdvertisingPlacement(std::string value) { advertisingPlacement = std::move(value); }

    // The texts are the error's description, the ad's identifier and the placement, as far as each has them.
    Event<AdModule, int, AdActionResultType, TextRef, TextRef> OnAdRespond;
    Event<AdModule, AdActionResultType, int, TextRef, TextRef, TextRef> OnAdShow;
    Event<AdModule, AdActionResultType, int, TextRef, TextRef, TextRef, const AdData&> OnAdStarted;
    Event<AdModule, AdActionResultType, TextRef, TextRef, const AdData&> OnAdHide;
    Event<AdModule, TextRef, TextRef> OnAdClick;

protected:
    virtual bool Controls(const EventAdsImplementor& module) const = 0;
    virtual void SubscribeOnServiceEvents(EventAdsImplementor& module);
    virtual void AdvertisingService_OnAdShow(Service service, AdModule module, AdActionResultType result, int delay,
                                             TextRef error, TextRef adIdentifier);
    virtual void AdvertisingService_OnAdStarted(Service service, AdModule module, AdActionResultType result, int delay,
                                                TextRef error, TextRef adIdentifier, const AdData& data);

    std::vector<ServiceInfo> advertisingServiceInfos;  ///< In the order in which they started.
    const AdAnalyticsTracker* analyticsTracker = nullptr;
    std::string advertisingPlacement = "EMPTY_PLACEMENT";
    AdResultCallback advertisingHideCallback;
    bool isShowing = false;

private:
    Ref<EventAdsImplementor> FindModule(const Service& service) const;
    void Service_OnServiceInitialized(Ref<General::IInitializable> service, InitializationStatus status);
    void OnImpression(Service service, AdModule module, TextRef json, TextRef adIdentifier, float revenue);
    void OnRequested(Service service, AdModule module, TextRef adIdentifier);
    void OnResponded(Service service, AdModule module, int delay, AdActionResultType result, TextRef error,
                     TextRef adIdentifier);
    void OnExpired(Service service, AdModule module, int delay, TextRef adIdentifier);
    void OnHidden(Service service, AdModule module, AdActionResultType result, TextRef error, TextRef adIdentifier,
                  const AdData& data);
    void OnClicked(Service service, AdModule module, TextRef adIdentifier, const AdData& data);
};

/// The controller of the modules that are a `T`.
template <class T, class Base = AdvertisingControllerBase>
class AdvertisingController : public Base {
protected:
    static T& ModuleOf(const AdvertisingServiceInfo& info) { return static_cast<T&>(*info.controlledElement); }
    bool Controls(const EventAdsImplementor& module) const override { return dynamic_cast<const T*>(&module); }
};

}  // namespace Modules::Advertising
