/*
 * Brings the camera to a segment's play size by one of two routes, chosen by the menu's lobby
 * flag. Coming from the lobby, the size is set at once and, if the segment names a target, a
 * pre-zoom event takes over from there. Otherwise a tween changes the size, and the liquid camera
 * then makes its own start movement. The completion callback is handed on to whichever step comes
 * last on the route.
 */
#include "game_services/levels/level_camera_handler.h"

#include "game_services/boot/game_manager.h"
#include "game_services/data/data_hub.h"
#include "game_services/data/menu_data.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/camera_tweener.h"
#include "level_world/sand_liquid/liquid_camera_controller.h"
#include "puzzle/segments/level_segment.h"
#include "puzzle/segments/levels/levels_data.h"

namespace Kestro::Services {

namespace {

constexpr float zoomInDuration = 0.5f;

Ref<Drennick::CameraTweener> Tweener() {
    return GameManager::Instance()->CameraTweener();
}

}  // namespace

LevelCameraHandler::LevelCameraHandler(Ref<Drennick::Pipes::LevelSegmentBase> levelSegment)
    : segment(std::move(levelSegment)),
      liquidCamera(segment->GetComponentInChildren<Drennick::LiquidCameraController>()) {}

void LevelCameraHandler::ShowLevelPreview() {
    Tweener()->SetOrthoSize(segment->PreviewOrthoSize());
    if (liquidCamera) liquidCamera->ShowStartingPoint();
}

void LevelCameraHandler::ActivateLevelCamera(Callback<> onCompleteCallback, bool wasPopupShown) {
    if (DataHub::Instance()->Menu()->showLobby) return ArriveFromLobby(onCompleteCallback);
    ZoomInFromPreview(onCompleteCallback, wasPopupShown);
}

void LevelCameraHandler::ArriveFromLobby(const Callback<>& onCompleteCallback) {
    // The play size has to be in place before the view-projection matrix is read below, or the
    // stored matrix would describe another view.
    Tweener()->SetOrthoSize(segment->PlayOrthoSize());

    const auto liquidSegment = segment.As<Drennick::Pipes::LevelSegment>();
    std::optional<float> orthoSize;
    const std::optional<Vector3> target = liquidSegment ? liquidSegment->ZoomTargetPosition(orthoSize) : std::nullopt;
    // With nothing to zoom in on, the camera is already at rest, so the callback runs inside the
    // call.
    if (!target) return onCompleteCallback();

    MvpSegmentMatrix = GameManager::Instance()->GameCamera()->ViewProjectionMatrix();
    // A size filled in by ZoomTargetPosition wins over the general one from the levels data.
    ServicesHub::Instance()->GameEventService()->LevelEvents().PrezoomSegmentObject(
        *target, orthoSize.value_or(DataHub::Instance()->Levels()->ObjectZoomSize()), onCompleteCallback);
}

void LevelCameraHandler::ZoomInFromPreview(const Callback<>& onCompleteCallback, bool wasPopupShown) {
    // The completion lambda holds a bare `this`, so the tween is kept for Dispose to kill before
    // the handler goes away.
    activeTween = Tween::NewSequence(this)
                      .Append(Tweener()->TweenOrthoSize(segment->PlayOrthoSize(), zoomInDuration))
                      .OnComplete([this, onCompleteCallback, wasPopupShown] {
                          if (!liquidCamera) return onCompleteCallback();
                          liquidCamera->SetCameraStartMovementSettings(wasPopupShown, onCompleteCallback);
                      });
}

}  // namespace Kestro::Services
