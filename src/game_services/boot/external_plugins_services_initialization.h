#pragma once

#include "framework/contracts/advertising_models.h"
#include "framework/startup/init_queue_service_attribute.h"
#include "game_services/forward.h"

namespace Modules::Advertising {
class AdvertisingData;
}

namespace Modules::UiKit::Builder {
class BuilderService;
}

namespace Kestro::Services {

/// Where the framework's services are put together: it fills the start-up queue, and runs it.
class ExternalPluginsServicesInitialization : public Behaviour {
public:
    /// `onComplete` runs only once every service has started.
    void Initialize(Callback<> onComplete);

    /// The switches of the game's own placements; each reads its flag anew at every check.
    static std::vector<General::AdAvailabilityParameter> CreateAvailabilityParameters(
        const std::shared_ptr<Modules::Advertising::AdvertisingData>& advertisingData);
    static std::vector<General::AdPlacementModel> CreateCustomAdvertisingPlacements();

private:
    static void RegisterAnalyticsSettings();
    static void RegisterAdvertisingSettings();
    void FillQueue() const;
    void InitializationQueue_OnError(Ref<Object> service, General::InitializationStatus status);

    Ref<SceneObject> uiManagerTemplate;
    Ref<SceneObject> schedulerTemplate;
    Ref<SceneObject> soundManagerTemplate;
    Ref<Modules::UiKit::Builder::BuilderService> builderServiceTemplate;
    std::shared_ptr<Asset> contentDatabaseTemplate;
    std::shared_ptr<Asset> rewardsPoolTemplate;
    Ref<SceneObject> privacyManagerTemplate;

    AUTHORED_FIELDS(ExternalPluginsServicesInitialization, Behaviour, uiManagerTemplate, schedulerTemplate,
                    soundManagerTemplate, builderServiceTemplate, contentDatabaseTemplate, rewardsPoolTemplate,
                    privacyManagerTemplate);
};

}  // namespace Kestro::Services
