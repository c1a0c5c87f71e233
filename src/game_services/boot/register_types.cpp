/*
 * Adds the three boot behaviours to the type registry; the engine, analytics, builder and loader
 * headers complete types that the behaviours' own headers only declare.
 */
#include "game_services/register_types.h"
#include "analytics/senders/analytics_sender.h"
#include "builder/service/builder_service.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "game_services/boot/external_plugins_services_initialization.h"
#include "game_services/boot/game_manager.h"
#include "game_services/boot/game_stopper_on_personal_data_deleting.h"
#include "ui/screens/loader_screen.h"

namespace Kestro::Services {

void RegisterBootTypes(TypeRegistry& types) {
    types.Add<GameManager, ExternalPluginsServicesInitialization, GameStopperOnPersonalDataDeleting>();
}

}  // namespace Kestro::Services
