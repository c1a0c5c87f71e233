#pragma once

#include "builder/service/hub_link.h"
#include "engine/render/camera.h"

namespace Modules::UiKit::Builder {

class BuilderCameraScrollController;
class BuilderController;
class BuilderFreeLookTarget;

/// Free look: a drag scrolls, a tap on a target zooms in on it, and the next touch zooms out again.
class BuilderFreeLookCameraController : public Behaviour {
public:
    static constexpr float MoveDuration = 0.5f;

    Ref<Camera> GameCamera() const;

protected:
    virtual Ref<BuilderCameraScrollController> AddScrollController();
    virtual Ref<BuilderFreeLookTarget> TargetOf(const Component& collider) const;
    virtual bool ZoomsOutToPreviousPosition() const;
    virtual void ZoomIn(const Ref<Transform>& lookAnchor);
    virtual void ZoomOut();

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override { events.Leave(this); }
    void OnDestroyed() override;

    void BuilderEvents_OnCameraFreeLookSetActive(bool isActive);
    void BuilderEvents_OnHidePreparing() { DisableSelf(); }
    void BuilderEvents_OnTouchBegan();
    void BuilderEvents_OnTouchEnded();
    void BuilderDecorEvents_ItemOpened(const Ref<DecorObject>& decorObject);
    void DisableSelf();

    Ref<Transform> GetStartLocationCameraAnchor() const;
    Ref<BuilderFreeLookTarget> RaycastLookTarget() const;
    Vector3 GetTouchViewportPosition() const;
    /// How far the touch has come, in screen widths, squared.
    float GetWidthBasedViewportDeltaSqrMagnitude() const;
    /// Where the camera is when it has backed away, along the anchor's view, to the anchor's height.
    Vector3 BackedAwayTo(const Ref<Transform>& anchor) const;

    Ref<BuilderController> builderController;
    Ref<Transform> cameraTransform;
    Ref<BuilderCameraScrollController> scrollController;
    bool isZooming = false;
    bool isTouching = false;
    Vector3 startTouchViewportPosition{0};
    Vector3 cameraPositionBeforeZoomIn{0};
    bool isCompletelyZoomedOut = true;
    HubLink events;

    AUTHORED_FIELDS(BuilderFreeLookCameraController, Behaviour);
};

}  // namespace Modules::UiKit::Builder
