/*
 * Gives the game one place from which to get its services, by interface where one exists, so
 * callers don't depend on how a service is made. The accessors draw on one container, which also
 * supplies the services to each other, so all share the same objects. A first call may do real
 * work, as it makes the service and those it needs.
 */
#pragma once

#include "framework/contracts/device_services.h"
#include "framework/ioc/service_container.h"
#include "game_services/app/time_service.h"
#include "game_services/assets/asset_services.h"
#include "game_services/levels/level_service.h"
#include "game_services/player/currency_service.h"
#include "game_services/player/player_data_service.h"
#include "game_services/skins/inventory_service.h"
#include "game_services/sound/music_manager.h"
#include "game_services/vibration/vibration_service.h"

namespace Kestro::Services {

// Enough for a `Ref` return type; a caller that uses one of these services must include its own
// header.
class IChestsService;
class IRateUsService;
class IResultService;
class ITrophiesService;

/// The game's own services. Each is made when it is first asked for, and lives as long as the app.
class ServicesHub : public Object {
public:
    // Hands out the address of the hub in its slot, so callers share its container and services.
    static Ref<ServicesHub> Instance() { return &Slot<ServicesHub>(); }
    ServicesHub();

    Ref<ITimeService> TimeService();
    Ref<IPlayerDataService> PlayerDataService();
    Ref<IPrefsService> PrefsService();
    // Needs the qualifier: inside the class the plain name means this method.
    Ref<Services::LevelService> LevelService();
    Ref<IResultService> ResultService();
    Ref<ICurrencyService> CurrencyService();
    Ref<IRateUsService> RateUs();
    Ref<IGameEventService> GameEventService();
    Ref<IAssetServices> AssetServices();
    Ref<IVibrationService> VibrationService();
    Ref<ITrophiesService> Trophies();
    Ref<ISoundsService> Sounds();
    Ref<IInventoryService> InventoryService();
    Ref<IShopService> ShopService();
    Ref<IChestsService> Chests();
    Ref<PowerMeter::IPowerMeterService> PowerMeterService();
    Ref<Gui::MetaActionsManager> MetaActionsManager();
    Ref<Services::MusicManager> MusicManager();
    Ref<General::ILocalizationManager> Localization();
    Ref<Drennick::IInputService> Input();

private:
    General::Ioc::ServiceContainer serviceContainer;
};

}  // namespace Kestro::Services
