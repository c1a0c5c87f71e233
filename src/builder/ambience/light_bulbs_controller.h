#pragma once

#include "engine/engine.h"

namespace Modules::UiKit::Builder {

/// Sends a pulse along the objects below it that are named "..._halo".
class LightBulbsController : public Behaviour {
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    std::vector<Ref<Transform>> bulbHalos;  ///< From left to right.

    AUTHORED_FIELDS(LightBulbsController, Behaviour);
};

}  // namespace Modules::UiKit::Builder
