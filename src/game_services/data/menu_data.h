#pragma once

#include "engine/engine.h"

namespace Kestro::Services {

class MenuData : public Asset {
public:
    bool showLobby = false;            ///< The menu stands before the lobby, not before the next level.
    int firstPetRewardLevelIndex = 5;  ///< Where the progress map shows the first pet.

    AUTHORED_FIELDS(MenuData, Asset, showLobby, firstPetRewardLevelIndex);
};

}  // namespace Kestro::Services
