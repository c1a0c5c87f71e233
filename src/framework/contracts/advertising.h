/*
 * Connects three parties through abstract classes: ad networks, the manager that drives them, and
 * the game that asks for ads. A network is a service that hands out its ad modules, and each
 * module raises events that name the service and the module they came from. The manager is given
 * the services, the player's facts and the placement rules through `Initialize`, then answers
 * requests made by module and placement. Its own events are coarser: they carry the module and at
 * most a result, without the network or the ad's identifier.
 */
#pragma once

#include "framework/contracts/advertising_models.h"
#include "framework/startup/initializable.h"

namespace Modules::General {

// Declared ahead because the two types refer to each other: a module's events carry a reference to
// the service, and the service returns its modules.
class IAdvertisingService;

/// Extra facts about an ad.
using AdData = DataValue::Map;

/// What one ad module of a network reports.
class IEventAds {
public:
    virtual ~IEventAds() = default;

    // None of these operations receives the service or the module, so an implementation has to
    // supply those two leading event arguments itself.
    virtual void Invoke_OnImpressionDataReceive(const std::string& impressionJsonData, const std::string& adIdentifier,
                                                float revenue) = 0;
    virtual void Invoke_OnAdRequested(const std::string& adIdentifier) = 0;
    // The delay comes before the result here, while `Invoke_OnAdShow` takes the result first; the
    // matching events keep the same two orders.
    virtual void Invoke_OnAdRespond(int delay, AdActionResultType responseResultType,
                                    const std::string& errorDescription, const std::string& adIdentifier) = 0;
    virtual void Invoke_OnAdShow(AdActionResultType responseResultType, int delay, const std::string& errorDescription,
                                 const std::string& adIdentifier, const AdData& dictionary) = 0;
    virtual void Invoke_OnAdHide(AdActionResultType responseResultType, const std::string& errorDescription,
                                 const std::string& adIdentifier, const AdData& dictionary) = 0;
    virtual void Invoke_OnAdClick(const std::string& adIdentifier, const AdData& dictionary) = 0;
    virtual void Invoke_OnAdExpire(int delay, const std::string& adIdentifier) = 0;

    // After the service and the module, each passes what its raising operation takes; `OnAdShow` without the data.
    Event<Ref<IAdvertisingService>, AdModule, const std::string&, const std::string&, float> OnImpressionDataReceive;
    Event<Ref<IAdvertisingService>, AdModule, const std::string&> OnAdRequested;
    Event<Ref<IAdvertisingService>, AdModule, int, AdActionResultType, const std::string&, const std::string&>
        OnAdRespond;
    Event<Ref<IAdvertisingService>, AdModule, AdActionResultType, int, const std::string&, const std::string&> OnAdShow;
    Event<Ref<IAdvertisingService>, AdModule, AdActionResultType, const std::string&, const std::string&, const AdData&>
        OnAdHide;
    Event<Ref<IAdvertisingService>, AdModule, const std::string&, const AdData&> OnAdClick;
    Event<Ref<IAdvertisingService>, AdModule, int, const std::string&> OnAdExpire;
};

/// One ad network.
class IAdvertisingService : public IInitializable {
public:
    virtual bool IsSupportedByCurrentPlatform() const = 0;
    virtual std::string ServiceName() const = 0;
    // Returns references in a new vector, so changing the returned list does not change the
    // service's own.
    virtual std::vector<Ref<IEventAds>> SupportedAdsModules() = 0;
};

/// What the advertising layer needs to know of the player.
class IAdvertisingNecessaryInfo {
public:
    virtual ~IAdvertisingNecessaryInfo() = default;

    virtual bool IsPersonalDataDeleted() const = 0;
    virtual int CurrentPlayerLevel() const = 0;

    // Carries no value; a listener that needs the current state reads `IsPersonalDataDeleted`. The
    // level event below does pass an `int`.
    Event<> OnPersonalDataDeletingDetect;
    Event<int> OnPlayerLevelUpdate;
};

/// What the advertising manager is started with.
class IAdvertisingManagerSettings {
public:
    virtual ~IAdvertisingManagerSettings() = default;

    // The five fields stand in the order of the parameters of `IAdvertisingManager::Initialize`,
    // and have the same types.
    Ioc::ServiceList<IAdvertisingService> AdServices;
    Ioc::ServiceRef<IAdvertisingNecessaryInfo> AdvertisingInfo;
    std::vector<std::shared_ptr<IAdvertisingAbTestData>> AbTestData;
    std::vector<AdAvailabilityParameter> AdAvailabilityParameters;
    std::vector<AdPlacementModel> AdvertisingPlacements;
};

/// Ads by module and placement. A refusal is a result, never an exception.
class IAdRequests {
public:
    using ResultCallback = Callback<AdActionResultType>;

    virtual ~IAdRequests() = default;

    virtual bool IsVideoAvailable(AdModule module) = 0;
    // The callback may be left out, so an implementation must cope with an empty one before it
    // reports, say, `NotAvailable`.
    virtual void TryShowAdByModule(AdModule module, const std::string& adShowingPlacement,
                                   ResultCallback callback = nullptr) = 0;
    virtual void TryHideAdByModule(AdModule module, ResultCallback callback = nullptr) = 0;
    virtual bool IsAdModuleByPlacementAvailable(AdModule module, const std::string& placementName) = 0;
    // A lock is described by a module and a reason, and `UnlockAd` takes the same pair. Pass the
    // same reason text to both, or the two calls do not speak of the same lock.
    virtual void LockAd(AdModule adModule, const std::string& reason) = 0;
    virtual void UnlockAd(AdModule adModule, const std::string& reason) = 0;
    virtual Ref<IAdvertisingService> GetService(std::type_index type) = 0;
    virtual bool IsFullScreenAdShowing() const = 0;

    // Looks the service up by the static type `T`, then converts the result with `As<T>`. Asking
    // for an interface therefore passes the interface's own type index, not that of the class
    // behind it. A derived class that overrides the other overload hides this one by name, unless
    // it adds a using-declaration or is called through this base.
    template <class T>
    Ref<T> GetService() {
        return GetService(typeid(T)).template As<T>();
    }

    // Same names as the events of `IEventAds` but different arguments, so a handler written for
    // one does not fit the other.
    Event<AdModule, AdActionResultType> OnAdRespond;
    Event<AdModule, AdActionResultType> OnAdShow;
    Event<AdModule, AdActionResultType> OnAdHide;
    Event<AdModule> OnAdClick;
};

/// The requests, together with the rules that pace them.
class IAdvertisingManager : public virtual IAdRequests, public virtual IInitializationResultNotifier {
public:
    // The last two lists may be omitted and are then empty. Default arguments of a virtual
    // function come from the static type of the call, so an override that states other defaults
    // would behave differently through this interface.
    virtual void Initialize(const Ioc::ServiceList<IAdvertisingService>& adServices,
                            const Ioc::ServiceRef<IAdvertisingNecessaryInfo>& advertisingInfo,
                            const std::vector<std::shared_ptr<IAdvertisingAbTestData>>& abTestData,
                            const std::vector<AdAvailabilityParameter>& adAvailabilityParameters = {},
                            const std::vector<AdPlacementModel>& advertisingPlacements = {}) = 0;
    virtual RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placement) = 0;
    virtual bool CanShowInactivityInterstitial() const = 0;
    virtual void SetCanShowInactivityInterstitial(bool value) = 0;
    // The condition is empty by default, so an implementation must test it before calling it.
    virtual void CreateInactivityTimer(Delegate<bool()> checkCondition = nullptr) = 0;
};

// Read-only facts about one promoted app, handed to `ICrossPromoTracker` with each impression,
// click and show. Every value is returned as a string, by value.
class ICrossPromoAdData {
public:
    virtual ~ICrossPromoAdData() = default;

    virtual std::string AppId() const = 0;
    virtual std::string AppName() const = 0;
    virtual std::string StoreId() const = 0;
    virtual std::string StoreUrl() const = 0;
    virtual std::string DeepLink() const = 0;
    virtual std::string VideoPortraitUrl() const = 0;
    virtual std::string VideoLandscapeUrl() const = 0;
    virtual std::string CampaignName() const = 0;
    virtual std::string CampainId() const = 0;
    // Both lookback periods are strings too, so this interface fixes neither a unit nor a number
    // format for them.
    virtual std::string ClickLookbackPeriod() const = 0;
    virtual std::string ViewthroughLookbackPeriod() const = 0;
    virtual std::string MediaSource() const = 0;
    virtual std::string PortraitContentName() const = 0;
    virtual std::string PromotionId() const = 0;
    virtual std::string PromotionName() const = 0;
    virtual std::string LandscapeContentName() const = 0;
    virtual std::string CurrentAppId() const = 0;
};

/// The game ships without one.
class ICrossPromoTracker {
public:
    virtual ~ICrossPromoTracker() = default;

    virtual std::string CampaignName() const = 0;
    virtual void Initialize() = 0;
    virtual void TrackImpression(const ICrossPromoAdData& data, const std::string& placement,
                                 const std::string& version) = 0;
    virtual void TrackClickAndOpenStore(const ICrossPromoAdData& data, const std::string& placement,
                                        const std::string& version) = 0;
    // `isWatched` has three states: true, false, and empty when the caller has nothing to say
    // about watching. Testing the optional itself only tells whether a value was given, so read
    // its content as well.
    virtual void TrackAdShow(const std::string& eventName, const std::string& status, const ICrossPromoAdData& data,
                             std::optional<bool> isWatched = std::nullopt) = 0;

    Event<> OnConversionDataReceived;
};

}  // namespace Modules::General
