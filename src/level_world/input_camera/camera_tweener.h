#pragma once

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

namespace Drennick {

/// Owns the framing of the game camera and of the cameras below it. Sizes are half heights in world units.
class CameraTweener : public Behaviour {
public:
    /// Back to the start position and the resting size.
    void ResetCamera();
    void SetBaseValues() { SetOrthoSize(_baseOrthoSize); }
    /// Both make the size the resting one.
    void SetOrthoSize(float orthoSize);
    /// With a duration of 0 the size is set at once, and there is no tween.
    Tween TweenOrthoSize(float targetOrthoSize, float duration);

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void Wobble();
    void GlideTo(Vector3 targetPosition, float orthoSize);
    void PreZoom(Vector3 targetPosition, float orthoSize, Callback<> completeAction);

    void ApplySize(float orthoSize);
    Tween SizeTween(const Ref<Camera>& camera, float orthoSize, float duration);
    void JoinSizeTweens(const Sequence& sequence, float orthoSize, float duration);
    Vector3 Facing(Vector3 target) const { return {target.x, target.y, GetTransform()->Position().z}; }

    float preZoomDuration = 0.6f;
    Sequence _shakeSequence;  ///< The wobble or the completion glide.
    Ref<Camera> _gameCamera;
    Vector3 _startPosition{0};
    float _startOrthoSize = 0;
    std::vector<Ref<Camera>> _templateCameras;  ///< The game camera is one of them.
    float _baseOrthoSize = 0;
    Tween _orthoTween;

    AUTHORED_FIELDS(CameraTweener, Behaviour, preZoomDuration);
};

}  // namespace Drennick
