#pragma once

#include "builder/data/builder_data.h"
#include "builder/service/hub_link.h"
#include "engine/render/camera.h"

namespace Modules::UiKit::Builder {

class BuilderScrollZone;

/// Moves the camera over the ground so that the scene follows the finger, and lets it glide on afterwards.
class BuilderCameraScrollController : public Behaviour {
public:
    void Initialize(const Ref<BuilderScrollZone>& zone) { scrollZone = zone; }
    bool IsTouchingNow() const { return isTouchingNow; }
    Vector3 GetTouchViewportPosition() const;
    Vector3 GetDeltaMove(Vector3 viewportDelta) const;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { events.Leave(this); }
    void OnFrame() override;
    void BuilderEvents_TouchBegan() { isTouchingNow = true; }
    void BuilderEvents_TouchEnded() { isTouchingNow = false; }

    /// What a drag counts for along each of the viewport's axes.
    virtual Vector3 DragScale() const { return Vector3(1); }
    // Each gives this frame's movement, in viewport units.
    Vector3 FollowTouch(float seconds);
    Vector3 Glide(float seconds);

    Ref<Camera> gameCamera;
    Ref<Transform> cameraTransform;
    BuilderScrollData scrollData;
    Ref<BuilderScrollZone> scrollZone;
    bool isUnderTouch = false;
    Vector3 previousViewportTouchPosition{0};
    Vector3 viewportVelocity{0};
    bool isTouchingNow = false;
    HubLink events;

    AUTHORED_FIELDS(BuilderCameraScrollController, Behaviour);
};

}  // namespace Modules::UiKit::Builder
