/*
 * Adds game service classes to a type registry and registers some managers as queued types. Both
 * happen in one function, which works on the registry its caller passes in. The classes are
 * template arguments, so the lists are fixed when the code is built, and a new class needs a place
 * in one of the calls as well as its header.
 */
#include "game_services/register_types.h"

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/text/text.h"
#include "framework/startup/initialization_queue.h"
#include "game_services/app/main_thread_dispatcher.h"
#include "game_services/app/play_time_service.h"
#include "game_services/data/camera_data.h"
#include "game_services/data/data_hub.h"
#include "game_services/data/gui_data.h"
#include "game_services/data/hose_data.h"
#include "game_services/data/menu_data.h"
#include "game_services/lobby/lobby.h"
#include "game_services/localization/languages_panel.h"
#include "game_services/localization/localization_manager.h"
#include "game_services/localization/localization_parameter.h"
#include "game_services/localization/parametric_text.h"
#include "game_services/notifications/demo_notification_controller.h"
#include "game_services/notifications/engine_notification_manager.h"
#include "game_services/notifications/notification_manager.h"
#include "game_services/sound/sound_manager.h"
#include "game_services/themes/theme_based_template_container.h"
#include "game_services/themes/theme_influenced_object.h"
#include "game_services/themes/themes_data.h"
#include "game_services/vibration/vibration_player.h"
#include "puzzle/hoses/hose_tween_settings.h"

namespace Kestro::Services {

void RegisterGameServicesTypes(TypeRegistry& types) {
    types.Add<DataHub, CameraData, GuiData, HoseData, MenuData>();
    types.Add<ThemesData, ThemeInfo, ThemeInfluencedObject, ThemeBasedTemplateContainer>();
    types.Add<SoundManager, SoundConfig, AudioSourceWrapper, VibrationPlayer, PlayTimeService>();
    types
        .Add<LocalizationData, IntLocalizationParameter, StringLocalizationParameter, ParametricText, LanguagesPanel>();
    types.Add<EngineNotificationSettings, DemoNotificationController>();
    types.Add<Lobby>();
    // Goes to `QueuedType` and not to `types`. `SoundManager` is in both lists, while
    // `LocalizationManager` and `NotificationManager` appear only here.
    General::QueuedType::Register<SoundManager, LocalizationManager, NotificationManager>();
}

}  // namespace Kestro::Services
