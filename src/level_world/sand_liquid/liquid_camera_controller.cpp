/*
 * Drives the height of the main camera through a sand segment. Initialize gathers the settings,
 * drops and events; activation of the segment starts a pan from cameraMin to cameraMax, during
 * which digging is off. When the pan ends, OnFrame eases the camera towards a height worked out
 * from the drops. A full final funnel replaces the following with a descent to cameraMin, and
 * completion of the segment ends the following. Without a usable range there is no pan or descent,
 * and following starts at once.
 */
#include "level_world/sand_liquid/liquid_camera_controller.h"

#include "engine/render/camera.h"
#include "game_services/data/data_hub.h"
#include "level_world/sand_liquid/funnel.h"
#include "level_world/sand_liquid/level_sand_handler.h"
#include "level_world/sand_liquid/liquid_container.h"
#include "level_world/sand_liquid/sand_levels_data.h"
#include "puzzle/segments/level_segment.h"

namespace Drennick {

using Kestro::Services::DataHub;

// Runs from OnStarted or earlier through ShowStartingPoint, whichever comes first; the flag keeps
// the events from being subscribed twice.
void LiquidCameraController::Initialize() {
    if (isInitialized) return;
    isInitialized = true;

    const auto data = DataHub::Instance()->SandLevelsData();
    _cameraType = data->CameraType();
    _followOffset = data->CameraOffset();
    _followSpeed = data->CameraSpeed();
    _particlesToFollow = data->ParticlesToFollow();
    _roomCameraSpeed = data->RoomCameraSpeed();

    _levelSegment = GetComponentInParent<Pipes::LevelSegment>();
    _liquidContainer = _levelSegment->LiquidContainer()->GetComponent<LiquidContainer>();
    // This copies the container's list, so the sorting and erasing done here leave the container's
    // own order alone.
    _particles = _liquidContainer->ParticlesTransforms();
    _particlesToFollow = std::min(_particlesToFollow, int(_particles.size()));
    // This must be set before OnSegmentActivated can run below, since that moves the camera
    // straight away.
    _cameraTransform = Camera::Main()->GetTransform();  // The game camera is the main one.

    if (_levelSegment->IsSegmentActive()) {
        OnSegmentActivated();
    } else {
        _levelSegment->Activated.Add(this, &LiquidCameraController::OnSegmentActivated);
    }
    _levelSegment->OnComplete.Add(this, &LiquidCameraController::OnSegmentCompleted);
    for (const Ref<Funnel>& funnel : _levelSegment->GetComponentsInChildren<Funnel>(true)) {
        funnel->OnFunnelFull.Add(this, &LiquidCameraController::OnFunnelFull);
    }

    // A share of 1 closes the whole gap, so the camera starts on the liquid instead of drifting to
    // it.
    if (!HasRange()) return Follow(1);
    _liquidContainer->SetMuteSound(true);
    // OnFrame does not follow while this is set; EndOpeningPan clears it and lifts the mute.
    _isInRoom = true;
}

void LiquidCameraController::ShowStartingPoint() {
    Initialize();
    if (HasRange()) SetCameraHeight(cameraMin);
}

void LiquidCameraController::SetCameraStartMovementSettings(bool wasPopupShown, Callback<> finishAction) {
    const auto data = DataHub::Instance()->SandLevelsData();
    // The delay is read when the pan is built, so a call after activation no longer changes the
    // wait.
    _roomCameraDelay = wasPopupShown ? data->RoomCameraDelay() : data->RoomCameraDelayAnnouncer();
    // The pan may have ended already, when it had no way to go; the caller still hears of it.
    if (hasPanEnded) return finishAction();
    _startMovementCompleteAction = std::move(finishAction);
}

void LiquidCameraController::OnSegmentActivated() {
    _levelSandHandler = GetComponentInChildren<LevelSandHandler>();
    if (!HasRange()) return EndOpeningPan();
    if (_levelSandHandler) _levelSandHandler->SetCanDig(false);
    // PanTo takes its duration from the camera's present height, so the camera has to stand at
    // cameraMin before the pan is built.
    SetCameraHeight(cameraMin);
    _openingPan = Tween::NewSequence(this);
    _openingPan.AppendInterval(_roomCameraDelay).Append(PanTo(cameraMax)).OnComplete([this] { EndOpeningPan(); });
}

Tween LiquidCameraController::PanTo(float y) {
    // The duration follows from the distance: 60 units at a speed of 30 take 2 seconds.
    const float duration = std::abs(y - _cameraTransform->Position().y) / _roomCameraSpeed;
    return Tween::Position(this, _cameraTransform, Coordinate::Y, y, duration).SetEase(Ease::InOutQuad);
}

// Also called directly when there is no range, so the sound, the digging and the waiting caller
// are released on both routes.
void LiquidCameraController::EndOpeningPan() {
    Log::Warning("Tween complete");
    hasPanEnded = true;
    _liquidContainer->SetMuteSound(false);
    if (_levelSandHandler) _levelSandHandler->SetCanDig(true);
    _isInRoom = false;
    // The callback is taken out of the field before it runs, so it runs once, and one that it
    // stores itself is not wiped afterwards.
    if (_startMovementCompleteAction) std::exchange(_startMovementCompleteAction, nullptr)();
}

// A full final funnel hands the liquid to the pipes, whose flow the drops no longer show: the camera goes down to the
// room, where the liquid reaches its targets, instead of staying over the funnel.
void LiquidCameraController::OnFunnelFull() {
    if (!Funnel::isFinalFunnelActive() || hasLiquidReachedPipes || !HasRange()) return;
    // The flag starts the descent a single time and stops OnFrame from following, which would pull
    // against the tween.
    hasLiquidReachedPipes = true;
    _descent = PanTo(cameraMin);
}

void LiquidCameraController::OnSegmentCompleted() {
    _levelSegment->OnComplete.Remove(this, &LiquidCameraController::OnSegmentCompleted);
    // With None, FollowedHeight has no value and Follow leaves the camera where it is.
    _cameraType = LiquidCameraType::None;
}

void LiquidCameraController::OnFrame() {
    if (isInitialized && !_isInRoom && !hasLiquidReachedPipes) Follow(_followSpeed);
}

void LiquidCameraController::OnDestroyed() {
    if (_levelSegment) {
        _levelSegment->Activated.Remove(this, &LiquidCameraController::OnSegmentActivated);
        _levelSegment->OnComplete.Remove(this, &LiquidCameraController::OnSegmentCompleted);
    }
    // Both tweens move the camera, and the first also calls back into this object, so they must
    // not outlive it.
    _openingPan.Kill();
    _descent.Kill();
}

// Two zeros count as unset, and so do the infinite defaults, which leave the clamp in Follow
// without effect.
bool LiquidCameraController::HasRange() const {
    const bool isZero = cameraMin == 0 && cameraMax == 0;
    return !isZero && std::isfinite(cameraMin) && std::isfinite(cameraMax);
}

void LiquidCameraController::SetCameraHeight(float y) {
    Vector3 position = _cameraTransform->Position();
    position.y = y;
    _cameraTransform->SetPosition(position);
}

void LiquidCameraController::Follow(float speed) {
    if (_particles.empty() || !_cameraTransform) return;
    const std::optional<float> height = FollowedHeight();
    if (!height) return;
    // cameraMin must not exceed cameraMax, as std::clamp requires. With drops at 12 and an offset
    // of -5 the target is 7; a camera at 17 with speed 0.05 then moves to 16.5.
    _targetY = std::clamp(*height + _followOffset, cameraMin, cameraMax);
    const float current = _cameraTransform->Position().y;
    SetCameraHeight(current + Mathf::Clamp01(speed) * (_targetY - current));
}

std::optional<float> LiquidCameraController::FollowedHeight() {
    switch (_cameraType) {
        case LiquidCameraType::None:
            return std::nullopt;
        case LiquidCameraType::FollowCenter:
            return GetWaterCenter();
        case LiquidCameraType::FollowAverage:
            return GetWaterAverage();
        case LiquidCameraType::FollowFirst:
            return GetWaterBottom();
        case LiquidCameraType::FollowFirstN:
            return GetAverageOfBottomN();
    }
    return std::nullopt;
}

std::vector<Ref<Transform>> LiquidCameraController::LiveParticles() {
    // Dead references go first because the loop below dereferences the rest. Inactive drops stay
    // in _particles, so they count again once they are switched back on.
    std::erase_if(_particles, [](const Ref<Transform>& particle) { return !particle; });
    std::vector<Ref<Transform>> live;
    for (const Ref<Transform>& particle : _particles) {
        if (particle->GetObject()->ActiveInHierarchy()) live.push_back(particle);
    }
    return live;
}

// The midpoint between the extremes, not the mean: drops at 0, 1 and 5 give 2.5, where
// GetWaterAverage gives 2.
std::optional<float> LiquidCameraController::GetWaterCenter() {
    const std::vector<Ref<Transform>> live = LiveParticles();
    if (live.empty()) return std::nullopt;
    const auto [lowest, highest] =
        std::ranges::minmax_element(live, {}, [](const Ref<Transform>& particle) { return particle->Position().y; });
    return ((*lowest)->Position().y + (*highest)->Position().y) / 2;
}

std::optional<float> LiquidCameraController::GetWaterAverage() {
    const std::vector<Ref<Transform>> live = LiveParticles();
    if (live.empty()) return std::nullopt;
    float sum = 0;
    for (const Ref<Transform>& particle : live) sum += particle->Position().y;
    return sum / float(live.size());
}

std::optional<float> LiquidCameraController::GetWaterBottom() {
    const std::vector<Ref<Transform>> live = LiveParticles();
    if (live.empty()) return std::nullopt;
    float lowest = Mathf::infinity;
    for (const Ref<Transform>& particle : live) lowest = std::min(lowest, particle->Position().y);
    return lowest;
}

// Sorts the member list itself, so the next call starts from a nearly sorted one. Drops at 0, 1
// and 5 with a count of 2 give 0.5.
std::optional<float> LiquidCameraController::GetAverageOfBottomN() {
    std::erase_if(_particles, [](const Ref<Transform>& particle) { return !particle; });
    std::ranges::stable_sort(_particles, {}, [](const Ref<Transform>& particle) { return particle->Position().y; });
    float sum = 0;
    int count = 0;
    for (const Ref<Transform>& particle : _particles) {
        if (count == _particlesToFollow) break;
        // An inactive drop does not use up a place among the N.
        if (!particle->GetObject()->ActiveInHierarchy()) continue;
        sum += particle->Position().y;
        ++count;
    }
    if (count == 0) return std::nullopt;
    return sum / float(count);
}

}  // namespace Drennick
