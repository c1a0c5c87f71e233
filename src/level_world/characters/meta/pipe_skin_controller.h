#pragma once

#include "game_services/skins/skin_types.h"

namespace Drennick::Upgrade {

/// Notes on a pipe skin where its cannon is and which plumber it goes with.
class PipeSkinController : public Behaviour {
private:
    void OnCreated() override;

    Ref<Transform> canonRoot;
    Kestro::Services::PlumberSkinType defaultPlumberSkin = Kestro::Services::PlumberSkinType::None;

    AUTHORED_FIELDS(PipeSkinController, Behaviour, canonRoot, defaultPlumberSkin);
};

}  // namespace Drennick::Upgrade
