#include "level_world/characters/meta/pipe_skin_controller.h"

#include "game_services/services_hub.h"

namespace Drennick::Upgrade {

void PipeSkinController::OnCreated() {
    // A skin without a plumber of its own goes with the equipped one; reading it settles a missing choice.
    if (defaultPlumberSkin == Kestro::Services::PlumberSkinType::None) {
        Kestro::Services::ServicesHub::Instance()->PlayerDataService()->Skins()->PlumberSkin();
    }
}

}  // namespace Drennick::Upgrade
