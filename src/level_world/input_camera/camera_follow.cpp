/*
 * Keeps a camera behind a target by blending its pose in the target's space, so that the target's
 * own movement carries the camera along. `Initialize` must come before `SetTarget`; each late
 * frame then updates the active step, applies its pose and, once it is finished, prepares the next
 * one. `Finish` stops this stepping and hands the camera to a closing tween, after which the
 * component destroys itself.
 */
#include "level_world/input_camera/camera_follow.h"

#include "engine/tween/tween.h"
#include "framework/logging/custom_debug.h"
#include "game_services/services_hub.h"

namespace Drennick::Cameras {

namespace {

constexpr float initialFollowTime = 0.2f;
constexpr float finishDuration = 1;

Vector3 PositionOf(const Matrix4& matrix) {
    return Vector3(matrix[3]);
}

Quaternion RotationOf(const Matrix4& matrix) {
    // Columns 2 and 1 of the matrix are its forward and up axes.
    return LookRotation(Vector3(matrix[2]), Vector3(matrix[1]));
}

std::string TextOf(Vector3 value) {
    return fmt::format("({:.2f}, {:.2f}, {:.2f})", value.x, value.y, value.z);
}

/// The normalised linear blend, the short way round.
Quaternion Blend(Quaternion from, Quaternion to, float share) {
    // A quaternion and its negative are the same rotation; flipping the sign when the dot product
    // is negative picks the shorter arc.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(from * (1 - share) + to * share);
}

}  // namespace

void CameraMotionBase::SetTarget(const Ref<Transform>& newTarget) {
    if (target) throw InvalidOperationError("The camera already has a target");
    target = newTarget;
}

void CameraMotionBase::OnFinish() {
    throw NotSupportedError("This camera motion cannot finish");
}

Matrix4 LocalCombinedFollowEvaluator::TargetToCamera() const {
    // The camera's pose in the target's space: camera to world, then world to target.
    return followData.targetTransform->WorldToLocal() * followData.cameraTransform->LocalToWorld();
}

Vector3 LocalCombinedFollowEvaluator::GetPosition(float passRatio) const {
    const Vector3 start = PositionOf(startRunTargetToCameraMatrix);
    const Vector3 goal = PositionOf(followData.referenceTargetToCameraMatrix) + followData.positionOffset;
    // The blend is done in local space and converted with the target's present transform, so even
    // a constant ratio follows the target.
    return followData.targetTransform->TransformPoint(start + passRatio * (goal - start));
}

Quaternion LocalCombinedFollowEvaluator::GetRotation(float passRatio) const {
    const Quaternion goal =
        FromEuler(followData.rotationEulerOffset) * RotationOf(followData.referenceTargetToCameraMatrix);
    const Quaternion local = Blend(RotationOf(startRunTargetToCameraMatrix), goal, passRatio);
    return followData.targetTransform->Rotation() * local;
}

std::pair<Vector3, Quaternion> LocalCombinedFollowEvaluator::GetReferenceOffsets() const {
    const Matrix4 now = TargetToCamera();
    const Matrix4& reference = followData.referenceTargetToCameraMatrix;
    // The turn that, put to the left of the reference rotation, gives the present one;
    // `GetRotation` applies its offset in the same order.
    return {PositionOf(now) - PositionOf(reference), RotationOf(now) * glm::inverse(RotationOf(reference))};
}

float LocalCombinedFollowPassRatioStepBase::ClampedPassRatio() const {
    const float ratio = GetPassRatio();
    // A step of zero length with no progress gives 0 / 0, which counts as complete. With some
    // progress it gives infinity, which clamps to 1.
    return std::isnan(ratio) ? 1 : Mathf::Clamp01(ratio);
}

void LocalCombinedFollowDistanceStep::PrepareRun() {
    LocalCombinedFollowPassRatioStepBase::PrepareRun();
    previousTargetPosition = targetTransform->Position();
}

void LocalCombinedFollowDistanceStep::Update(float) {
    const Vector3 position = targetTransform->Position();
    // Adds up the path travelled, so a target that circles back still makes progress.
    distanceElapsed += glm::distance(position, previousTargetPosition);
    previousTargetPosition = position;
}

void CameraCombinedFollowDistantly::OnCreated() {
    timeService = Kestro::Services::ServicesHub::Instance()->TimeService();
}

void CameraCombinedFollowDistantly::Initialize(const Matrix4& shotMatrix,
                                               std::vector<CameraFollowDistantlyConfig> configs) {
    // Later code takes the first and last framing without checking.
    if (configs.empty()) throw ArgumentError("A follow needs at least one framing");
    targetToShotCameraMatrix = shotMatrix;
    cameraConfigs = std::move(configs);
}

void CameraCombinedFollowDistantly::SetTarget(const Ref<Transform>& newTarget) {
    CameraMotionBase::SetTarget(newTarget);
    previousTargetPosition = target->Position();
    targetDistancePassed = 0;
    nextStep = 0;
    activeStep = nullptr;
}

LocalCombinedFollowData CameraCombinedFollowDistantly::DataOf(const Matrix4& reference,
                                                              const CameraFollowDistantlyConfig& config) const {
    return {target, GetTransform(), reference, config.InitialOffset, config.InitialRotationOffset};
}

// The time step, a distance step for each further framing, then the fix step.
std::shared_ptr<ICombinedFollowStep> CameraCombinedFollowDistantly::NextStep() {
    const std::size_t step = nextStep++;
    if (step == 0) {
        initialTimeStep = std::make_shared<LocalCombinedFollowTimeStep>(
            DataOf(targetToShotCameraMatrix, cameraConfigs.front()), initialFollowTime);
        return initialTimeStep;
    }
    const std::size_t distanceSteps = cameraConfigs.size() - 1;
    if (step == 1 && distanceSteps > 0) {
        // Worked out once, after the time step, from the distance still to go. With a flight of
        // 100, 10 already passed and three framings, each of the two distance steps gets 45.
        distancePerStep = (flightDistance - targetDistancePassed) / static_cast<float>(distanceSteps);
    }
    if (step <= distanceSteps) {
        auto distanceStep =
            std::make_shared<LocalCombinedFollowDistanceStep>(DataOf(targetToShotCameraMatrix, cameraConfigs[step]));
        distanceStep->InitializeDistanceToFollow(distancePerStep);
        return distanceStep;
    }
    // The present pose becomes the reference. The fix step's ratio stays at 0, so it keeps the
    // pose recorded by `PrepareRun` and never finishes.
    const Matrix4 now = target->WorldToLocal() * GetTransform()->LocalToWorld();
    return std::make_shared<LocalCombinedFollowFixStep>(DataOf(now, {}));
}

void CameraCombinedFollowDistantly::OnLateFrame() {
    if (isFinished) return;
    if (!target) throw InvalidOperationError("The camera has no target to follow");
    const Vector3 position = target->Position();
    // Counted during every step, because the split into distance steps needs what the time step
    // used up.
    targetDistancePassed += glm::distance(position, previousTargetPosition);
    previousTargetPosition = position;
    if (!activeStep) {
        activeStep = NextStep();
        activeStep->PrepareRun();
    }
    activeStep->Update(timeService->DeltaTime());
    GetTransform()->SetPosition(activeStep->GetPosition());
    GetTransform()->SetRotation(activeStep->GetRotation());
    if (!activeStep->IsFinished()) return;
    // Prepared only after the camera has been placed, so the next step starts from exactly where
    // this one ended and the view does not jump.
    activeStep = NextStep();
    activeStep->PrepareRun();
}

void CameraCombinedFollowDistantly::OnFinish() {
    // Stops `OnLateFrame` from writing the transform while the closing tween moves it.
    isFinished = true;
    const Ref<Transform> transform = GetTransform();
    Tween::KillById(transform);
    // Worked out once, from where the target is now; the glide does not follow later movement.
    // This needs a target and at least one framing.
    const Vector3 end = target->Position() + target->TransformVector(cameraConfigs.back().EndTargetOffset);
    const Sequence glide = Tween::NewSequence(this);
    glide.SetId(transform).SetLate();
    glide.Append(Tween::Position(this, transform, end, finishDuration));
    glide.Join(Tween::Rotation(this, transform, target->EulerAngles(), finishDuration).SetEase(Ease::Linear));
    const Sequence farewell = Tween::NewSequence(this);
    farewell.SetId(this);
    // Waits as long as the glide lasts, then removes this component. It has its own id, apart from
    // the glide's, so `OnDestroyed` can cancel it.
    farewell.AppendInterval(finishDuration).AppendCallback([this] { Destroy(this); });
}

void CameraCombinedFollowDistantly::OnDestroyed() {
    Tween::KillById(this);
}

void CameraCombinedFollowDistantly::LogOffsets() const {
    // The first step is kept after it ends, so its reference can still be compared with the
    // camera.
    if (!initialTimeStep) return;
    const auto [position, rotation] = initialTimeStep->GetOffsets();
    Modules::General::CustomDebug::Log(
        fmt::format("Position {} Rotation {}", TextOf(position), TextOf(ToEuler(rotation))));
}

}  // namespace Drennick::Cameras
