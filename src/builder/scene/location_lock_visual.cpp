/*
 * Switches a location between its locked and open look, at once or through a flight of the
 * building icon. Both ways first kill the tweens that carry this object as their id, so the bob
 * and the flight don't pull at the icon together, and both return it to the pose saved in
 * OnCreated. ShowGround makes the swap, straight away or when the flight ends.
 */
#include "builder/scene/location_lock_visual.h"

#include "builder/scene/builder_controller.h"
#include "builder/scene/scene_helpers.h"

namespace Modules::UiKit::Builder {

namespace {

constexpr float bobHeight = 1;
constexpr float bobTime = 1;
constexpr float flightTime = 0.4f;
constexpr float distanceFromCamera = 7;
constexpr float effectLifetime = 3;

}  // namespace

// This has to run before any tween moves the icon, because a pose read in mid-bob would shift its
// rest height for good.
void LocationLockVisual::OnCreated() {
    savedBuildingIconLocalPosition = buildingIconTransform->LocalPosition();
    savedBuildingIconLocalRotation = buildingIconTransform->LocalRotation();
}

void LocationLockVisual::SetLockedImmediately(bool isLocked) {
    Tween::KillById(this);
    ShowGround(isLocked);
    const Ref<Transform>& icon = buildingIconTransform;
    // A finished unlock leaves the icon at scale 0 and a killed bob leaves it off its rest height,
    // so the whole pose is put back.
    icon->SetLocalPosition(savedBuildingIconLocalPosition);
    icon->SetLocalRotation(savedBuildingIconLocalRotation);
    icon->SetLocalScale(Vector3(1));
    if (!isLocked) return;

    // With a rest height of 2 the icon climbs to 3 in one second and sinks back in the next, until
    // its id is killed.
    const float restHeight = savedBuildingIconLocalPosition.y;
    Tween::NewSequence(this)
        .Append(Tween::LocalPosition(this, icon, Coordinate::Y, restHeight + bobHeight, bobTime))
        .Append(Tween::LocalPosition(this, icon, Coordinate::Y, restHeight, bobTime))
        .SetLoops(-1)
        .SetId(this);
}

// Each Join runs beside the Append before it, so the two legs take 0.4 s each and the ground
// changes after 0.8 s. The camera's pose is read once, so the icon doesn't follow a camera that
// moves meanwhile.
Sequence LocationLockVisual::UnlockAnimated() {
    Tween::KillById(this);
    const Ref<Transform>& icon = buildingIconTransform;
    const Ref<Transform> camera = BuilderController::Instance()->CameraCarrier();
    const Vector3 beforeCamera = camera->Position() + camera->Forward() * distanceFromCamera;
    const Sequence sequence = Tween::NewSequence(this);
    sequence.Append(Tween::Position(this, icon, beforeCamera, flightTime).SetEase(Ease::OutCubic))
        .Join(Tween::Orientation(this, icon, camera->Rotation(), flightTime).SetEase(Ease::OutCubic))
        .Append(Tween::LocalPosition(this, icon, savedBuildingIconLocalPosition, flightTime).SetEase(Ease::InCubic))
        .Join(Tween::LocalOrientation(this, icon, savedBuildingIconLocalRotation, flightTime).SetEase(Ease::InCubic))
        .Join(Tween::Scale(this, icon, 0.0f, flightTime))
        .AppendCallback([this] {
            ShowGround(false);
            Destroy(Instantiate(BuilderController::Instance()->LocationUnlockVfx(), GetTransform()), effectLifetime);
        })
        .SetId(this);
    return sequence;
}

void LocationLockVisual::ShowGround(bool isLocked) {
    SetTerrainActive(isLocked);
    SetStaticRootsActive(!isLocked);
    buildingIconTransform->GetObject()->SetActive(isLocked);
}

void LocationLockVisual::SetTerrainActive(bool isActive) {
    if (terrainRoot) terrainRoot->SetActive(isActive);
}

void LocationLockVisual::SetStaticRootsActive(bool isActive) {
    SetAllActive(earthStaticRoots, isActive);
}

}  // namespace Modules::UiKit::Builder
