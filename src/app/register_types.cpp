/*
 * Gathers the type registrations of the engine and the game's modules into one call on one
 * registry.
 */
#include "app/register_types.h"

#include "advertising/register_types.h"
#include "analytics/register_types.h"
#include "app_flow/register_types.h"
#include "builder/register_types.h"
#include "framework/register_types.h"
#include "game_services/register_types.h"
#include "level_world/register_types.h"
#include "puzzle/register_types.h"
#include "rewards/register_types.h"
#include "ui/register_types.h"

namespace App {

// The `Game` constructor calls this before it loads the boot scene, because the content's type
// names are resolved through the registry. A new module whose types appear in content needs its
// own call here.
void RegisterAllTypes(TypeRegistry& types) {
    RegisterEngineTypes(types);
    Modules::General::RegisterFrameworkTypes(types);
    Modules::Advertising::RegisterAdvertisingTypes(types);
    Modules::Analytics::RegisterAnalyticsTypes(types);
    Kestro::Services::RegisterGameServicesTypes(types);
    Kestro::Services::RegisterBootTypes(types);
    Modules::UiKit::RegisterUiTypes(types);
    Drennick::Pipes::RegisterPuzzleTypes(types);
    Drennick::RegisterLevelWorldTypes(types);
    Kestro::Gui::RegisterRewardsTypes(types);
    Modules::UiKit::Builder::RegisterBuilderTypes(types);
    Kestro::Gui::RegisterAppFlowTypes(types);
}

}  // namespace App
