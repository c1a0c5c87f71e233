#pragma once

#include "builder/service/hub_link.h"

namespace Modules::UiKit::Builder {

/// The clouds over a locked location, which thin out when it is revealed.
class BuilderCloudsOfWarVfx : public Behaviour {
    void OnCreated() override;
    void OnActivated() override;
    void OnDestroyed() override { builderEvents.Leave(this); }
    void BuilderEvents_OnLocationVisualUnlockStarted(const std::string& unlockedLocationId);
    Task StopVfx();

    Ref<SceneObject> vfx;
    float stopTime = 0;  ///< Seconds.
    std::string locationId;
    HubLink builderEvents;

    AUTHORED_FIELDS(BuilderCloudsOfWarVfx, Behaviour, vfx, stopTime);
};

}  // namespace Modules::UiKit::Builder
