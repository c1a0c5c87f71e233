#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Drennick {
class LiquidCameraController;
}
namespace Drennick::Pipes {
class LevelSegmentBase;
}

namespace Kestro::Services {

/// Frames one segment: zoomed out while it waits behind the menu, at its play size once it is activated.
class LevelCameraHandler : public Object {
public:
    explicit LevelCameraHandler(Ref<Drennick::Pipes::LevelSegmentBase> levelSegment);

    void ShowLevelPreview();
    /// `onCompleteCallback` runs when the camera has come to rest, which may be inside the call.
    void ActivateLevelCamera(Callback<> onCompleteCallback, bool wasPopupShown);
    void Dispose() { std::exchange(activeTween, {}).Kill(); }

    /// World to clip space of the play view, kept while a pre-zoom has the camera elsewhere.
    std::optional<Matrix4> MvpSegmentMatrix;

private:
    void ArriveFromLobby(const Callback<>& onCompleteCallback);
    void ZoomInFromPreview(const Callback<>& onCompleteCallback, bool wasPopupShown);

    Ref<Drennick::Pipes::LevelSegmentBase> segment;
    Ref<Drennick::LiquidCameraController> liquidCamera;
    Tween activeTween;
};

}  // namespace Kestro::Services
