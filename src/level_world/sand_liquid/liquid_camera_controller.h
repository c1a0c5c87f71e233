#pragma once

#include "engine/engine.h"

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
    float GetWaterCenter();
    float GetWaterAverage();
    float GetWaterBottom();
    float GetAverageOfBottomN();

private:
    void OnStarted() override { Initialize(); }
    void OnFrame() override;

    void StartOpeningPan();
    void EndOpeningPan();
    void StopFollowing();
    bool HasRange() const;
    float FollowedHeight();
    std::vector<float> SortedHeights();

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

    AUTHORED_FIELDS(LiquidCameraController, Behaviour, cameraMin, cameraMax);
};

ENUM_NAMES(LiquidCameraController::LiquidCameraType, None, FollowCenter, FollowAverage, FollowFirst, FollowFirstN);

}  // namespace Drennick
