#pragma once

#include "builder/service/hub_link.h"

namespace Modules::UiKit::Builder {

/// A finger that bounces over a built item until the player has zoomed in on something.
class BuilderFreeLookTutorial : public Behaviour {
public:
    virtual void Dispose();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    virtual void BuilderEvents_OnFreeLookTutorialRequested(const Ref<Transform>& lookAt);
    virtual void BuilderEvents_OnCameraMoveFinished();
    virtual void BuilderEvents_OnCameraZoomedIn() { Dispose(); }
    virtual void BuilderEvents_OnHidePreparing() { Dispose(); }
    virtual void BuilderEvents_OnCameraFreeLookSetActive(bool isActive) { isFreeLook = isActive; }

private:
    Ref<SceneObject> tutorialFingerTemplate;
    HubLink builderEvents;
    Ref<Transform> bounceTransform;
    bool isFreeLook = false;

    AUTHORED_FIELDS(BuilderFreeLookTutorial, Behaviour, tutorialFingerTemplate);
};

}  // namespace Modules::UiKit::Builder
