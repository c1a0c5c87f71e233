#pragma once

#include "engine/engine.h"
#include "engine/tween/tween.h"

namespace Drennick::Pipes {
class LevelSegment;
}

namespace Drennick {

class LevelSandHandler;
class LiquidContainer;

/// The camera work of a sand segment: it pans from the room up to the pool, then follows the liquid down.
class LiquidCameraController : public Behaviour {
public:
    enum class LiquidCameraType { None, FollowCenter, FollowAverage, FollowFirst, FollowFirstN };

    /// A second call does nothing.
    void Initialize();
    void ShowStartingPoint();
    /// `finishAction` runs when the opening pan has ended.
    void SetCameraStartMovementSettings(bool wasPopupShown, Callback<> finishAction);

    /// Closes the share `speed` of the gap to the followed height.
    void Follow(float speed);
    // Heights of the followed drops; none while no drop is left to follow. Dead drops are forgotten, and drops that
    // are switched off are passed over.
    std::optional<float> GetWaterCenter();
    std::optional<float> GetWaterAverage();
    std::optional<float> GetWaterBottom();
    /// Of the `particlesToFollow` lowest drops; it keeps the list sorted from the bottom up.
    std::optional<float> GetAverageOfBottomN();

    bool IsInRoom() const { return _isInRoom; }
    LiquidCameraType CameraType() const { return _cameraType; }
    float TargetY() const { return _targetY; }

private:
    void OnStarted() override { Initialize(); }
    void OnFrame() override;
    void OnDestroyed() override;

    void OnSegmentActivated();
    void OnSegmentCompleted();
    void EndOpeningPan();
    void OnFunnelFull();
    /// Moves the camera to the height `y` at the room pan's speed.
    Tween PanTo(float y);
    bool HasRange() const;
    void SetCameraHeight(float y);
    std::optional<float> FollowedHeight();
    /// The drops that can be followed now.
    std::vector<Ref<Transform>> LiveParticles();

    float cameraMin = -Mathf::infinity;  ///< The camera's height in the room.
    float cameraMax = Mathf::infinity;   ///< The camera's height at the pool.
    std::vector<Ref<Transform>> _particles;
    Ref<Transform> _cameraTransform;
    bool _isInRoom = false;
    Ref<LevelSandHandler> _levelSandHandler;
    LiquidCameraType _cameraType = LiquidCameraType::FollowFirstN;
    float _followOffset = -5;
    float _followSpeed = 0.05f;
    int _particlesToFollow = 10;
    float _roomCameraDelay = 1;
    float _roomCameraSpeed = 30;
    Callback<> _startMovementCompleteAction;
    float _targetY = 0;
    Ref<Pipes::LevelSegment> _levelSegment;
    Ref<LiquidContainer> _liquidContainer;
    Sequence _openingPan;
    Tween _descent;
    bool isInitialized = false;
    bool hasPanEnded = false;
    bool hasLiquidReachedPipes = false;

    AUTHORED_FIELDS(LiquidCameraController, Behaviour, cameraMin, cameraMax);
};

ENUM_NAMES(LiquidCameraController::LiquidCameraType, None, FollowCenter, FollowAverage, FollowFirst, FollowFirstN);

}  // namespace Drennick
