#pragma once

#include "engine/engine.h"

namespace Engine {
class Camera;
}

namespace Platform {

/// A place in the world for an in-game ad. Its picture appears once the SDK has started.
class InGameAdPlacement : public Behaviour {
private:
    void OnFrame() override;
    bool IsUnder(Vector2 screenPosition) const;

    Ref<RectTransform> picture;
    bool wasPressed = false;

    AUTHORED_FIELDS(InGameAdPlacement, Behaviour, picture);
};

/// The "ingame_ads" service.
class InGameAdSdk : public Object {
public:
    static InGameAdSdk& Get() { return Slot<InGameAdSdk>(); }

    void SetSandbox(bool isOn);
    void SetMainCamera(const Ref<Camera>& value);
    void Start();
    void SetGdprConsent(bool hasConsent);

    Event<Ref<InGameAdPlacement>> PlacementClicked;

private:
    friend class InGameAdPlacement;

    void Click(const Ref<InGameAdPlacement>& placement);

    Ref<Camera> camera;
    bool isStarted = false;
};

}  // namespace Platform
