#pragma once

#include "engine/engine.h"

namespace Kestro::Services {
class ITimeService;
}

namespace Drennick::Cameras {

/// A motion of the camera that it sits on, after a target.
class CameraMotionBase : public Behaviour {
public:
    /// Only once.
    virtual void SetTarget(const Ref<Transform>& newTarget);
    void Finish() { OnFinish(); }

protected:
    virtual void OnFinish();

    Ref<Transform> target;

    AUTHORED_FIELDS(CameraMotionBase, Behaviour);
};

/// One framing of a follow: offsets from the reference pose, in the target's own space; angles in degrees.
struct CameraFollowDistantlyConfig {
    Vector3 InitialOffset{0};
    Vector3 InitialRotationOffset{0};
    Vector3 EndTargetOffset{0};  ///< Where the last framing settles, in the target's axes and scale.

    AUTHORED_RECORD(CameraFollowDistantlyConfig, InitialOffset, InitialRotationOffset, EndTargetOffset);
};

/// What one step of a follow blends towards.
struct LocalCombinedFollowData {
    Ref<Transform> targetTransform;
    Ref<Transform> cameraTransform;
    Matrix4 referenceTargetToCameraMatrix{1};
    Vector3 positionOffset{0};
    Vector3 rotationEulerOffset{0};
};

/// Blends the camera's pose in the target's space from where a step began to the step's framing.
class LocalCombinedFollowEvaluator {
public:
    explicit LocalCombinedFollowEvaluator(LocalCombinedFollowData data) : followData(std::move(data)) {}

    void PrepareRun() { startRunTargetToCameraMatrix = TargetToCamera(); }
    /// Both take a share from 0 to 1, and give world values.
    Vector3 GetPosition(float passRatio) const;
    Quaternion GetRotation(float passRatio) const;
    /// How far the camera is now from the reference pose: a position and a turn.
    std::pair<Vector3, Quaternion> GetReferenceOffsets() const;

private:
    Matrix4 TargetToCamera() const;

    LocalCombinedFollowData followData;
    Matrix4 startRunTargetToCameraMatrix{1};
};

/// One stretch of a follow.
class ICombinedFollowStep {
public:
    virtual ~ICombinedFollowStep() = default;
    virtual void PrepareRun() = 0;
    virtual void Update(float deltaTime) = 0;
    virtual Vector3 GetPosition() const = 0;
    virtual Quaternion GetRotation() const = 0;
    virtual bool IsFinished() const = 0;
};

/// A step that is as far along as its share of something.
class LocalCombinedFollowPassRatioStepBase : public ICombinedFollowStep {
public:
    explicit LocalCombinedFollowPassRatioStepBase(LocalCombinedFollowData data) : followEvaluator(std::move(data)) {}

    Vector3 GetPosition() const override { return followEvaluator.GetPosition(ClampedPassRatio()); }
    Quaternion GetRotation() const override { return followEvaluator.GetRotation(ClampedPassRatio()); }
    bool IsFinished() const override { return ClampedPassRatio() >= 1; }
    virtual float GetPassRatio() const = 0;
    void PrepareRun() override { followEvaluator.PrepareRun(); }
    std::pair<Vector3, Quaternion> GetOffsets() const { return followEvaluator.GetReferenceOffsets(); }

private:
    float ClampedPassRatio() const;

    LocalCombinedFollowEvaluator followEvaluator;
};

/// Runs for a time, in seconds.
class LocalCombinedFollowTimeStep : public LocalCombinedFollowPassRatioStepBase {
public:
    LocalCombinedFollowTimeStep(LocalCombinedFollowData data, float followTime)
        : LocalCombinedFollowPassRatioStepBase(std::move(data)), followTime(followTime) {}

    void Update(float deltaTime) override { timeElapsed += deltaTime; }
    float GetPassRatio() const override { return timeElapsed / followTime; }

private:
    const float followTime;
    float timeElapsed = 0;
};

/// Runs while the target covers a distance, in world units.
class LocalCombinedFollowDistanceStep : public LocalCombinedFollowPassRatioStepBase {
public:
    explicit LocalCombinedFollowDistanceStep(LocalCombinedFollowData data)
        : LocalCombinedFollowPassRatioStepBase(data), targetTransform(data.targetTransform) {}

    void InitializeDistanceToFollow(float distance) { distanceToFollow = distance; }
    void PrepareRun() override;
    void Update(float deltaTime) override;
    float GetPassRatio() const override { return distanceElapsed / distanceToFollow; }

private:
    Ref<Transform> targetTransform;
    float distanceToFollow = 0;
    Vector3 previousTargetPosition{0};
    float distanceElapsed = 0;
};

/// Holds the camera where it was, as seen from the target, for good.
class LocalCombinedFollowFixStep : public LocalCombinedFollowPassRatioStepBase {
public:
    using LocalCombinedFollowPassRatioStepBase::LocalCombinedFollowPassRatioStepBase;

    void Update(float) override {}
    float GetPassRatio() const override { return 0; }
};

/// Flies behind a moving target through a series of framings, and at last holds on it.
class CameraCombinedFollowDistantly : public CameraMotionBase {
public:
    /// Before `SetTarget`. `targetToShotCameraMatrix` is the camera's reference pose in the target's space.
    void Initialize(const Matrix4& targetToShotCameraMatrix, std::vector<CameraFollowDistantlyConfig> configs);
    void SetTarget(const Ref<Transform>& newTarget) override;
    /// Logs how far the camera is from its first framing: a tuning aid.
    void LogOffsets() const;

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override;
    void OnFinish() override;

    std::shared_ptr<ICombinedFollowStep> NextStep();
    LocalCombinedFollowData DataOf(const Matrix4& reference, const CameraFollowDistantlyConfig& config) const;

    Ref<Kestro::Services::ITimeService> timeService;
    std::vector<CameraFollowDistantlyConfig> cameraConfigs;
    Matrix4 targetToShotCameraMatrix{1};
    std::size_t nextStep = 0;  ///< Where the sequence of steps has got to.
    std::shared_ptr<ICombinedFollowStep> activeStep;
    std::shared_ptr<LocalCombinedFollowTimeStep> initialTimeStep;
    float distancePerStep = 0;
    Vector3 previousTargetPosition{0};
    float flightDistance = 0;  ///< How far the target is going to travel, in world units.
    float targetDistancePassed = 0;
    bool isFinished = false;

    AUTHORED_FIELDS(CameraCombinedFollowDistantly, CameraMotionBase, flightDistance);
};

}  // namespace Drennick::Cameras
