#pragma once

#include "engine/tween/tween.h"

namespace Drennick::Pipes {

class FollowingNode;
class HoseMovementHandler;
class HoseTweenSettings;

/// Plays the animations of a hose's free end, one at a time: dangling, going home, plugging in, swaying while liquid
/// runs, and being bumped.
class HoseTweener : public Object {
public:
    /// Start angles this near to straight up or down count as vertical.
    static constexpr float HalfAngle = 5;
    static constexpr float ConnectionDuration = 0.25f;

    enum class HoseTweenState { None, Dangling, Returning, Connecting, PassingLiquid, Colliding };

    void Initialize(const Ref<HoseMovementHandler>& handler, const Ref<FollowingNode>& node,
                    std::shared_ptr<HoseTweenSettings> settings);

    /// One swing of a resting end.
    void LaunchDangleTween();
    /// Sways the end while liquid runs through the hose, until something else stops it.
    void SetWaterPressureTween();
    /// A return that is under way goes on, and this call's `onComplete` is dropped.
    void CreateReturnSequence(float duration, Vector3 targetPosition, std::function<void()> onComplete);
    /// Up to a point in front of the target, a pause, then onto it: 0.55 s in all.
    void CreateConnectionTween(std::function<void()> completeAction, Vector3 targetPositionOffset,
                               Vector3 targetPosition, Vector3 nodeDirection);
    /// Refused while the end goes home.
    bool TryPlayHitTween(Vector3 hitDirection, std::function<void()> onCompleteAction);
    void StopAllTweens();

    /// Degrees between the hose's resting direction and straight up.
    float CachedStartAngle() const { return startAngle; }
    HoseTweenState CurrentTweenState() const { return currentTweenState; }

private:
    /// Ends the running animation without its completion.
    void Kill();
    Sequence NewSequence();
    Ref<Transform> HandlerTransform() const;
    Ref<Transform> NodeTransform() const;
    /// Turns the node about z so that it faces the end.
    void FaceHandler() const;

    Ref<HoseMovementHandler> handler;
    Ref<FollowingNode> node;
    std::shared_ptr<HoseTweenSettings> hoseTweenSettings;
    float startAngle = 0;
    Sequence movementSequence;
    HoseTweenState currentTweenState = HoseTweenState::None;
};

}  // namespace Drennick::Pipes
