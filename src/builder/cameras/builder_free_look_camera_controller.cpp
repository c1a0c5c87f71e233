/*
 * Switches between scrolling and looking at a target. The hub turns the mode on and off, and only
 * while it is on are touches listened to. A release either zooms out, if a zoom is on, or casts a
 * ray to find a target to zoom in on. Scrolling is done by a separate component, which this class
 * creates, and which stays disabled from the start of a zoom in until the zoom out has completed,
 * as both move the same carrier.
 */
#include "builder/cameras/builder_free_look_camera_controller.h"

#include "builder/cameras/builder_camera_scroll_controller.h"
#include "builder/cameras/builder_free_look_target.h"
#include "builder/cameras/builder_scroll_zone.h"
#include "builder/decor/decor_object.h"
#include "builder/scene/builder_controller.h"
#include "builder/scene/location_controller.h"
#include "builder/service/builder_service.h"
#include "engine/physics/3d/physics.h"
#include "engine/tween/tween.h"
#include "engine/ui/input/input.h"

namespace Modules::UiKit::Builder {

namespace {

using Self = BuilderFreeLookCameraController;

constexpr std::size_t maxHits = 16;
constexpr float maxTapTravel = 0.05f;  ///< Screen widths.

}  // namespace

void BuilderFreeLookCameraController::OnCreated() {
    builderController = GetComponent<BuilderController>();
    cameraTransform = builderController->CameraCarrier();
    scrollController = AddScrollController();
    // The zone goes in before the component is ever enabled for scrolling, since its frame step
    // clamps against it.
    scrollController->Initialize(builderController->GetComponent<BuilderScrollZone>());
    scrollController->SetEnabled(false);
}

void BuilderFreeLookCameraController::OnActivated() {
    events.Join();
    events->CameraFreeLookSetActive.Add(this, &Self::BuilderEvents_OnCameraFreeLookSetActive);
    events->HidePreparing.Add(this, &Self::BuilderEvents_OnHidePreparing);
    events.Decor().ItemOpened.Add(this, &Self::BuilderDecorEvents_ItemOpened);
}

void BuilderFreeLookCameraController::OnDestroyed() {
    // The component was added by this class, so it goes with it. The check covers the case where
    // it has already been destroyed.
    if (scrollController) Destroy(scrollController);
}

Ref<Camera> BuilderFreeLookCameraController::GameCamera() const {
    return builderController->BuilderCamera();
}

Ref<BuilderCameraScrollController> BuilderFreeLookCameraController::AddScrollController() {
    return GetObject()->AddComponent<BuilderCameraScrollController>();
}

Ref<BuilderFreeLookTarget> BuilderFreeLookCameraController::TargetOf(const Component& collider) const {
    return collider.GetComponent<BuilderFreeLookTarget>();
}

bool BuilderFreeLookCameraController::ZoomsOutToPreviousPosition() const {
    return BuilderService::Service()->Settings().ZoomOutToPreviousPosition();
}

void BuilderFreeLookCameraController::BuilderEvents_OnCameraFreeLookSetActive(bool isActive) {
    // Clearing first also covers being switched on twice: without it the touch handlers would be
    // added again and run twice per touch.
    DisableSelf();
    if (!isActive) return;
    scrollController->SetEnabled(true);
    events->TouchBegan.Add(this, &Self::BuilderEvents_OnTouchBegan);
    events->TouchEnded.Add(this, &Self::BuilderEvents_OnTouchEnded);
}

void BuilderFreeLookCameraController::DisableSelf() {
    // A zoom out enables scrolling when it completes, so it is stopped before scrolling is turned
    // off.
    Tween::KillById(cameraTransform);
    scrollController->SetEnabled(false);
    events->TouchBegan.RemoveAll(this);
    events->TouchEnded.RemoveAll(this);
}

void BuilderFreeLookCameraController::BuilderEvents_OnTouchBegan() {
    // Further touch-begin events during a touch must not move its starting point, or a long drag
    // could pass for a tap.
    if (isTouching) return;
    isTouching = true;
    startTouchViewportPosition = GetTouchViewportPosition();
}

void BuilderFreeLookCameraController::BuilderEvents_OnTouchEnded() {
    isTouching = false;
    // While zoomed in, any release zooms out, whether it ends a tap or a drag, and it is used up
    // by that: it cannot pick a new target as well.
    if (isZooming) {
        isZooming = false;
        ZoomOut();
        return events->ZoomCameraOut();
    }
    const Ref<BuilderFreeLookTarget> target = RaycastLookTarget();
    // Both sides are squared, which saves a root: the limit is 0.0025. At an aspect of 2, a travel
    // of 0.03 across and 0.06 up gives 0.0009 + 0.0009 = 0.0018, still a tap.
    if (!target || GetWidthBasedViewportDeltaSqrMagnitude() > maxTapTravel * maxTapTravel) return;
    isZooming = true;
    ZoomIn(target->Anchor());
    events->ZoomCameraIn();
}

void BuilderFreeLookCameraController::BuilderDecorEvents_ItemOpened(const Ref<DecorObject>& decorObject) {
    const Ref<BuilderFreeLookTarget> target = decorObject->Target();
    if (!target) return;
    // Marks the zoom as on, so that the next release leads back out, just as after a tap.
    isZooming = true;
    ZoomIn(target->Anchor());
}

Ref<BuilderFreeLookTarget> BuilderFreeLookCameraController::RaycastLookTarget() const {
    std::vector<RaycastHit> hits = Physics::RaycastAll(GameCamera()->ScreenPointToRay(Input::PointerPosition()));
    // Shortens the list to the limit and never lengthens it.
    hits.resize(std::min(hits.size(), maxHits));
    for (const RaycastHit& hit : hits) {
        // Hits without a target are passed over, so a collider with none does not block a target
        // listed after it.
        if (const Ref<BuilderFreeLookTarget> target = TargetOf(*hit.collider)) return target;
    }
    return nullptr;
}

Vector3 BuilderFreeLookCameraController::GetTouchViewportPosition() const {
    return scrollController->GetTouchViewportPosition();
}

float BuilderFreeLookCameraController::GetWidthBasedViewportDeltaSqrMagnitude() const {
    const Vector3 delta = GetTouchViewportPosition() - startTouchViewportPosition;
    return SqrLength(Vector2(delta.x, delta.y / GameCamera()->Aspect()));
}

Ref<Transform> BuilderFreeLookCameraController::GetStartLocationCameraAnchor() const {
    return builderController->HomeLocation()->CameraAnchor();
}

void BuilderFreeLookCameraController::ZoomIn(const Ref<Transform>& lookAnchor) {
    // Stored only when starting from the overview. A zoom that begins while another is still on,
    // or on its way out, keeps the older position, so the way back does not end at some halfway
    // point.
    if (isCompletelyZoomedOut) cameraPositionBeforeZoomIn = cameraTransform->Position();
    // Scrolling writes the carrier's position every frame and would fight the tween.
    scrollController->SetEnabled(false);
    isCompletelyZoomedOut = false;
    Tween::KillById(cameraTransform);
    Tween::NewSequence(this)
        .Append(Tween::Position(this, cameraTransform, lookAnchor->Position(), MoveDuration))
        .Join(Tween::Orientation(this, cameraTransform, lookAnchor->Rotation(), MoveDuration))
        .SetId(cameraTransform);
}

void BuilderFreeLookCameraController::ZoomOut() {
    Tween::KillById(cameraTransform);
    const Ref<Transform> anchor = GetStartLocationCameraAnchor();
    // Either choice is clamped, so that scrolling, which clamps too, does not make the camera jump
    // when it takes over.
    const Vector3 target = builderController->GetComponent<BuilderScrollZone>()->ClampInside(
        ZoomsOutToPreviousPosition() ? cameraPositionBeforeZoomIn : BackedAwayTo(anchor));
    // The tween below is relative, so it needs the offset from where the camera stands now, with
    // the earlier move already stopped.
    const Vector3 move = target - cameraTransform->Position();
    Tween::NewSequence(this)
        .Append(Tween::Position(this, cameraTransform, move, MoveDuration).SetRelative())
        .Join(Tween::Orientation(this, cameraTransform, anchor->Rotation(), MoveDuration))
        .SetId(cameraTransform)
        .OnComplete([this] {
            scrollController->SetEnabled(true);
            // Set on completion and not at the start, so that a zoom in during the way out does
            // not count as leaving the overview.
            isCompletelyZoomedOut = true;
        });
}

Vector3 BuilderFreeLookCameraController::BackedAwayTo(const Ref<Transform>& anchor) const {
    const Vector3 position = cameraTransform->Position();
    const Vector3 view = anchor->Forward();
    // A level view never reaches another height, and the division below would blow up, so the
    // camera stays where it is.
    if (std::abs(view.y) < 1e-6f) return position;
    // From height 2 to an anchor at height 6 with a view of (0, -0.8, 0.6), the factor is 4 / -0.8
    // = -5: the camera goes 4 up and 3 back, and what it looked at stays in the centre.
    return position + view * ((anchor->Position().y - position.y) / view.y);
}

}  // namespace Modules::UiKit::Builder
