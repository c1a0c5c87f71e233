/*
 * Carries the course of a level from the code that runs it to whoever listens. Level raises
 * StartLevel on its first activation, StartSegment each time a segment starts, FinishSegment when
 * one is done and ExitLevel after the last. The groups keep no state and check no order, so a call
 * made out of turn reaches the listeners as it is.
 */
#pragma once

#include "game_services/events/game_event.h"

namespace Kestro::Services {

/// The course of a level, and the camera moves that go with it.
class LevelEvents {
public:
    void StartLevel() const { LevelStarted.Raise(); }
    void RestartLevel() const { LevelRestarted.Raise(); }
    void StartSegment() const { SegmentStarted.Raise(); }
    // Level raises this as soon as the outcome is known, before the delay that precedes the result
    // on screen. The segment still exists then.
    void FinishSegment(const Drennick::Pipes::SegmentFinishInfo& finishInfo) const {
        SegmentFinished.Raise(finishInfo);
    }
    void SkipSegment() const { SegmentSkipped.Raise(); }
    void CompleteLevel() const { LevelComplete.Raise(); }
    // Level raises this after it has disposed of its last segment and marked the level complete,
    // so listeners must not expect an active segment.
    void ExitLevel(const Drennick::Pipes::LevelFinishInfo& finishInfo) const { LevelExited.Raise(finishInfo); }
    void ConnectHose() const { OnHoseConnected.Raise(); }
    void PlayCompleteSegmentAnimation(Vector3 targetPosition, float orthoSize) const {
        OnSegmentCompletedAnimationStarted.Raise(targetPosition, orthoSize);
    }
    void ResetSegment() const { OnSublevelReset.Raise(); }
    void PrezoomSegmentObject(Vector3 targetPosition, float orthoSize, Callback<> completeAction) const {
        // The callback was taken by value and is moved on here, so completeAction must not be used
        // after this line.
        OnSegmentPrezoom.Raise(targetPosition, orthoSize, std::move(completeAction));
    }

    GameEvent<> LevelStarted;
    GameEvent<> LevelRestarted;
    GameEvent<> SegmentStarted;
    // The info is passed by reference and belongs to the sender. A listener that needs it after
    // the call must copy it.
    GameEvent<const Drennick::Pipes::SegmentFinishInfo&> SegmentFinished;
    GameEvent<> SegmentSkipped;
    GameEvent<> LevelComplete;  ///< The level number has not moved on yet.
    GameEvent<const Drennick::Pipes::LevelFinishInfo&> LevelExited;
    GameEvent<> OnHoseConnected;
    GameEvent<Vector3, float> OnSegmentCompletedAnimationStarted;
    GameEvent<> OnSublevelReset;
    GameEvent<Vector3, float, Callback<>> OnSegmentPrezoom;  ///< The listener must call back when it is done.
};

enum class ResultAction { Close = 0, GetX2 = 1, SkipLevel = 2 };
ENUM_NAMES(ResultAction, Close, GetX2, SkipLevel);

/// The level result screen.
class ResultEvents {
public:
    void PrepareResultEnter() const { PreparingResultEnter.Raise(); }
    void PrepareLevelExit() const { PreparingLevelExit.Raise(); }
    void ResultExit(ResultAction action, const Gui::LevelResultSettings& resultSettings) const {
        OnResultExit.Raise(action, resultSettings);
    }

    GameEvent<> PreparingResultEnter;
    GameEvent<> PreparingLevelExit;
    GameEvent<ResultAction, const Gui::LevelResultSettings&> OnResultExit;
};

/// The keys inside a level.
class KeyEvents {
public:
    void CollectKey() const { KeyCollected.Raise(); }
    void FlyKey() const { KeyFlying.Raise(); }
    void DestroyKeyBox() const { KeyBoxDestroyed.Raise(); }

    GameEvent<> KeyCollected;
    GameEvent<> KeyFlying;
    GameEvent<> KeyBoxDestroyed;
};

}  // namespace Kestro::Services
