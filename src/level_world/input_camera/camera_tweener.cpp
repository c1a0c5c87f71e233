/*
 * Moves and sizes the game camera and the cameras below it in answer to level events: a short
 * wobble when a hose is connected, a glide onto a completed segment, a zoomed opening that pulls
 * back, and a reset. `_startOrthoSize` is the resting size that the wobble, the pull-back and the
 * reset return to; after creation only `SetOrthoSize` and `TweenOrthoSize` change it. The wobble
 * and the glide share `_shakeSequence`, so one of them runs at a time, while `_orthoTween` holds a
 * running change of the resting size.
 */
#include "level_world/input_camera/camera_tweener.h"

#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "puzzle/segments/levels/levels_data.h"

namespace Drennick {

namespace {

using Kestro::Services::ServicesHub;

constexpr float glideDuration = 0.6f;
constexpr float wobbleMinSize = 0.15f;
constexpr float wobbleMaxSize = 0.35f;
constexpr float wobbleMinStep = 0.05f;
constexpr float wobbleMaxStep = 0.1f;

Kestro::Services::LevelEvents& Events() {
    return ServicesHub::Instance()->GameEventService()->LevelEvents();
}

}  // namespace

void CameraTweener::OnCreated() {
    _gameCamera = GetComponent<Camera>();
    _templateCameras = GetComponentsInChildren<Camera>();
    _startPosition = GetTransform()->Position();
    _baseOrthoSize = _startOrthoSize = _gameCamera->OrthographicSize();
}

void CameraTweener::OnActivated() {
    Events().OnHoseConnected.Add(this, &CameraTweener::Wobble);
    Events().OnSegmentCompletedAnimationStarted.Add(this, &CameraTweener::GlideTo);
    Events().OnSublevelReset.Add(this, &CameraTweener::ResetCamera);
    Events().OnSegmentPrezoom.Add(this, &CameraTweener::PreZoom);
}

void CameraTweener::OnDeactivated() {
    Events().OnHoseConnected.Remove(this, &CameraTweener::Wobble);
    Events().OnSegmentCompletedAnimationStarted.Remove(this, &CameraTweener::GlideTo);
    Events().OnSublevelReset.Remove(this, &CameraTweener::ResetCamera);
    Events().OnSegmentPrezoom.Remove(this, &CameraTweener::PreZoom);
}

void CameraTweener::ResetCamera() {
    // All tweens end before the writes below, since ending one can still change the pose or the
    // size: the wobble's `OnKill`, for one, sets the game camera's size.
    Tween::KillByTarget(this, true);
    _orthoTween.Kill();
    _shakeSequence.Kill();
    for (const Ref<Camera>& camera : _templateCameras) camera->SetOrthographicSize(_startOrthoSize);
    GetTransform()->SetPosition(_startPosition);
}

void CameraTweener::SetOrthoSize(float orthoSize) {
    _orthoTween.Kill();
    _startOrthoSize = orthoSize;
    ApplySize(orthoSize);
}

Tween CameraTweener::TweenOrthoSize(float targetOrthoSize, float duration) {
    if (duration == 0) {
        SetOrthoSize(targetOrthoSize);
        return {};
    }
    _orthoTween.Kill();
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetTarget(this);
    // The new resting size counts from the start of the tween, so a reset halfway through lands on
    // the target and not on the old size.
    _startOrthoSize = targetOrthoSize;
    JoinSizeTweens(sequence, targetOrthoSize, duration);
    sequence.OnComplete([this] { _orthoTween = {}; });
    return _orthoTween = sequence;
}

void CameraTweener::Wobble() {
    // A running wobble or glide wins, and this wobble is dropped, not queued.
    if (_shakeSequence) return;
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetId(this).SetTarget(this).SetLate();
    // Out first, then in: with a resting size of 5 the first swing ends between 5.15 and 5.35, the
    // second between 4.65 and 4.85, and the last tween returns to 5.
    for (const float sign : {1.0f, -1.0f}) {
        const float size = _startOrthoSize + sign * Random::Range(wobbleMinSize, wobbleMaxSize);
        sequence.Append(SizeTween(_gameCamera, size, Random::Range(wobbleMinStep, wobbleMaxStep)));
    }
    sequence.Append(SizeTween(_gameCamera, _startOrthoSize, Random::Range(wobbleMinStep, wobbleMaxStep)));
    // A glide or a reset can cut the wobble short, so the resting size is restored here as well.
    // Clearing the handle lets the next wobble start.
    sequence.OnKill([this] {
        _gameCamera->SetOrthographicSize(_startOrthoSize);
        _shakeSequence = {};
    });
    _shakeSequence = sequence;
}

void CameraTweener::GlideTo(Vector3 targetPosition, float orthoSize) {
    // This has to come before the new sequence is stored, because the old one's `OnKill` clears
    // `_shakeSequence` and would wipe the new handle.
    _shakeSequence.Kill();
    const Sequence sequence = Tween::NewSequence(this);
    sequence.Append(
        Tween::Position(this, GetTransform(), Facing(targetPosition), glideDuration).SetEase(Ease::InOutSine));
    ServicesHub::Instance()->VibrationService()->PlayVibration(Platform::HapticType::MediumImpact);
    // `_startOrthoSize` stays as it was, which is how `ResetCamera` can undo the glide.
    for (const Ref<Camera>& camera : _templateCameras) {
        sequence.Join(SizeTween(camera, orthoSize, glideDuration).SetEase(Ease::InOutSine));
    }
    sequence.OnKill([this] { _shakeSequence = {}; });
    _shakeSequence = sequence;
}

void CameraTweener::PreZoom(Vector3 targetPosition, float orthoSize, Callback<> completeAction) {
    GetTransform()->SetPosition(Facing(targetPosition));
    // `SetOrthoSize` would make the zoomed size the resting one, and the pull-back below would
    // have nothing to return to.
    ApplySize(orthoSize);
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetTarget(this);
    const auto levels = Kestro::Services::DataHub::Instance()->Levels();
    // Without level data there is no pause at the zoomed view.
    sequence.AppendInterval(levels ? levels->ObjectZoomedTime() : 0);
    sequence.Append(Tween::Position(this, GetTransform(), _startPosition, preZoomDuration)
                        .SetEase(Ease::InOutSine)
                        .OnComplete([completeAction] { completeAction(); }));
    JoinSizeTweens(sequence, _startOrthoSize, preZoomDuration);
}

void CameraTweener::ApplySize(float orthoSize) {
    _gameCamera->SetOrthographicSize(orthoSize);
    for (const Ref<Camera>& camera : _templateCameras) camera->SetOrthographicSize(orthoSize);
}

Tween CameraTweener::SizeTween(const Ref<Camera>& camera, float orthoSize, float duration) {
    return Tween::Property(this, camera, &Camera::OrthographicSize, &Camera::SetOrthographicSize, orthoSize, duration);
}

void CameraTweener::JoinSizeTweens(const Sequence& sequence, float orthoSize, float duration) {
    sequence.Join(SizeTween(_gameCamera, orthoSize, duration).SetEase(Ease::InOutSine));
    for (const Ref<Camera>& camera : _templateCameras) {
        sequence.Join(SizeTween(camera, orthoSize, duration).SetEase(Ease::InOutSine));
    }
}

}  // namespace Drennick
