/*
 * Sets up the service container and answers the hub's accessors from it. The constructor only
 * registers how each service is made. The first request for one makes the services it needs, then
 * the service itself, and later requests get the same object. The order of making thus follows the
 * lists of needs and not the order of registration, and these lists must never lead back to the
 * service being made.
 */
#include "game_services/services_hub.h"

#include "app_flow/meta_actions/meta_actions_manager.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/result_service.h"
#include "game_services/localization/localization_manager.h"
#include "game_services/meta/chests_service.h"
#include "game_services/meta/rate_us_service.h"
#include "game_services/meta/trophies_service.h"
#include "level_world/input_camera/input_service.h"
#include "rewards/shop/power_meter_service.h"
#include "rewards/shop/shop_service.h"

namespace Kestro::Services {

namespace {

namespace Ioc = General::Ioc;

/// Registers a singleton that is made from the services `Needs`, which are made first.
template <class Service, class Interface, class... Needs>
void Add(Ioc::ServiceContainer& container) {
    // The lambda captures nothing, as the template arguments say all it has to know; `provider`
    // goes unused when there are no needs, as for `InputService`.
    const Ioc::ServiceFactory factory{
        &container, []([[maybe_unused]] Ioc::IServiceProvider& provider) {
            // Braces fix the order in which they are asked for.
            const std::tuple<Ref<Needs>...> needs{provider.GetService<Needs>()...};
            // Unpacks the tuple into the constructor's arguments, so `Needs` must be listed in the
            // order of its parameters: `IPrefsService, IGameEventService` calls
            // `PlayerDataServiceImpl(prefs, events)`.
            return std::apply([](const auto&... need) { return std::make_shared<Service>(need...); }, needs);
        }};
    // The service is registered under `Interface`, so a class without one, such as `LevelService`,
    // is named twice.
    container.AddSingletonService<Service, Interface>(factory);
}

// Written out because `Add` can't do it: the manager takes the level events and not the event
// service itself, and has to be given its actions after it is made.
std::shared_ptr<Gui::MetaActionsManager> CreateMetaActionsManager(Ioc::IServiceProvider& provider) {
    // This also makes the event service, since the level service needs the player data and that
    // needs the events.
    const Ref<LevelService> levelService = provider.GetService<LevelService>();
    const auto manager = std::make_shared<Gui::MetaActionsManager>(
        levelService, provider.GetService<IGameEventService>()->LevelEvents());
    // The data hub must have its meta actions by the first request for this manager. They are set
    // before the manager is returned, so no user sees it without them.
    manager->SetActions(DataHub::Instance()->MetaActions()->ActionsData().actions);
    return manager;
}

void AddServices(Ioc::ServiceContainer& container) {
    container.AddSingletonService<GameEventService, IGameEventService>();
    container.AddSingletonService<AssetServices, IAssetServices>();
    container.AddSingletonService<EngineTimeService, ITimeService>();
    container.AddSingletonService<CustomPlayerPrefsService, IPrefsService>();
    Add<VibrationService, IVibrationService, IPrefsService>(container);
    Add<Drennick::InputService, Drennick::IInputService>(container);
    // Making it moves an old save's level and starts the count of matches, so results prepared
    // before the first request aren't counted.
    Add<PlayerDataServiceImpl, IPlayerDataService, IPrefsService, IGameEventService>(container);
    Add<LevelService, LevelService, IPlayerDataService>(container);
    Add<CurrencyServiceImpl, ICurrencyService, IPrefsService, IGameEventService>(container);
    // A first request runs down the needs: `LevelService` asks for the player data, which asks for
    // the preferences and the events. The currency service then finds both made, and the last two
    // needs are already there too.
    Add<ResultService, IResultService, LevelService, ICurrencyService, IGameEventService, IPlayerDataService>(
        container);
    Add<RateUsServiceImpl, IRateUsService, IPrefsService, IPlayerDataService>(container);
    Add<TrophiesServiceImpl, ITrophiesService, IPrefsService>(container);
    Add<SoundsServiceImpl, ISoundsService, IPrefsService, IGameEventService>(container);
    Add<InventoryService, IInventoryService, IPrefsService>(container);
    Add<ShopService, IShopService, IInventoryService, IPlayerDataService, ICurrencyService, IGameEventService,
        ITimeService, IPrefsService>(container);
    Add<ChestsServiceImpl, IChestsService, IPrefsService, IShopService>(container);
    Add<PowerMeter::PowerMeterService, PowerMeter::IPowerMeterService, IShopService>(container);
    container.AddSingletonService<Gui::MetaActionsManager, Gui::MetaActionsManager>(
        Ioc::ServiceFactory{&container, CreateMetaActionsManager});
    Add<MusicManager, MusicManager, ISoundsService>(container);
    container.AddSingletonService<LocalizationManager, General::ILocalizationManager>();
}

}  // namespace

ServicesHub::ServicesHub() {
    // Makes no service yet, so no old level is moved and no match counted at this point.
    AddServices(serviceContainer);
}

// clang-format off
Ref<ITimeService> ServicesHub::TimeService() { return serviceContainer.GetRequiredService<ITimeService>(); }
Ref<IPlayerDataService> ServicesHub::PlayerDataService() { return serviceContainer.GetRequiredService<IPlayerDataService>(); }
Ref<IPrefsService> ServicesHub::PrefsService() { return serviceContainer.GetRequiredService<IPrefsService>(); }
// Qualified because within the body the plain name means this method; `MusicManager` below is the
// same case.
Ref<Services::LevelService> ServicesHub::LevelService() { return serviceContainer.GetRequiredService<Services::LevelService>(); }
Ref<IResultService> ServicesHub::ResultService() { return serviceContainer.GetRequiredService<IResultService>(); }
Ref<ICurrencyService> ServicesHub::CurrencyService() { return serviceContainer.GetRequiredService<ICurrencyService>(); }
Ref<IRateUsService> ServicesHub::RateUs() { return serviceContainer.GetRequiredService<IRateUsService>(); }
Ref<IGameEventService> ServicesHub::GameEventService() { return serviceContainer.GetRequiredService<IGameEventService>(); }
Ref<IAssetServices> ServicesHub::AssetServices() { return serviceContainer.GetRequiredService<IAssetServices>(); }
Ref<IVibrationService> ServicesHub::VibrationService() { return serviceContainer.GetRequiredService<IVibrationService>(); }
Ref<ITrophiesService> ServicesHub::Trophies() { return serviceContainer.GetRequiredService<ITrophiesService>(); }
Ref<ISoundsService> ServicesHub::Sounds() { return serviceContainer.GetRequiredService<ISoundsService>(); }
Ref<IInventoryService> ServicesHub::InventoryService() { return serviceContainer.GetRequiredService<IInventoryService>(); }
Ref<IShopService> ServicesHub::ShopService() { return serviceContainer.GetRequiredService<IShopService>(); }
Ref<IChestsService> ServicesHub::Chests() { return serviceContainer.GetRequiredService<IChestsService>(); }
Ref<PowerMeter::IPowerMeterService> ServicesHub::PowerMeterService() { return serviceContainer.GetRequiredService<PowerMeter::IPowerMeterService>(); }
Ref<Gui::MetaActionsManager> ServicesHub::MetaActionsManager() { return serviceContainer.GetRequiredService<Gui::MetaActionsManager>(); }
Ref<Services::MusicManager> ServicesHub::MusicManager() { return serviceContainer.GetRequiredService<Services::MusicManager>(); }
Ref<General::ILocalizationManager> ServicesHub::Localization() { return serviceContainer.GetRequiredService<General::ILocalizationManager>(); }
Ref<Drennick::IInputService> ServicesHub::Input() { return serviceContainer.GetRequiredService<Drennick::IInputService>(); }
// clang-format on

}  // namespace Kestro::Services
