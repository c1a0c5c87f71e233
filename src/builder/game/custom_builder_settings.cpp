/*
 * Takes the builder's root transform from the running game manager, afresh on each call.
 */
#include "builder/game/custom_builder_settings.h"

#include "game_services/boot/game_manager.h"

namespace Modules::UiKit::Builder {

Ref<Transform> CustomBuilderSettings::Root() const {
    return Kestro::Services::GameManager::Instance()->GameRoot();
}

}  // namespace Modules::UiKit::Builder
