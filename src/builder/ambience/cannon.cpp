/*
 * Fires a cannon by starting its clip and keeping the callback until the clip reports ShotEnd by
 * name.
 */
#include "builder/ambience/cannon.h"

namespace Modules::UiKit::Builder {

void CannonAnimation::PlayShotAnimations(Callback<> callback) {
    // A second shot before ShotEnd replaces the first one's callback.
    shotCallback = std::move(callback);
    animator->SetTrigger("Shot");
}

void CannonAnimation::ShotEnd() {
    powerVfxRoot->SetActive(false);
    if (shotVfx) Instantiate(shotVfx, shotVfxRoot);
    shotCallback();
}

bool CannonAnimation::CallMethod(std::string_view name) {
    if (name == "ShotStart") {
        ShotStart();
    } else if (name == "ShotEnd") {
        ShotEnd();
    } else {
        // Tells the caller that the name is not handled here.
        return false;
    }
    return true;
}

}  // namespace Modules::UiKit::Builder
