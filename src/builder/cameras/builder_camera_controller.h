#pragma once

#include "builder/service/hub_link.h"

namespace Modules::UiKit::Builder {

/// Flies or jumps the camera where the reveals want it, and colours its background.
class BuilderCameraController : public Behaviour {
public:
    static Ref<Transform> CameraTransform();

protected:
    static constexpr float moveDuration = 1;

    void OnActivated() override;
    void OnDeactivated() override { events.Leave(this); }
    virtual void BuilderEvents_OnCameraMoveStarted(const CameraMoveStartInfo& startInfo);
    virtual void BuilderEvents_OnCameraMovedImmediately(CameraAnchorInfo& anchorInfo);

private:
    HubLink events;

    AUTHORED_FIELDS(BuilderCameraController, Behaviour);
};

}  // namespace Modules::UiKit::Builder
