#pragma once

#include "level_world/input_camera/ray_cast_provider.h"
#include "puzzle/pipes/pipe.h"
#include "puzzle/valves_pins/tap_hint.h"

namespace Drennick::Pipes {
class BlinkTweener;
}

/// Turns the group of pipes under it by a fixed angle at each touch, and throws off the hoses plugged into it.
class ValveHandler : public Behaviour {
public:
    /// Shared by all valves. The route follows the contacts of the turned connectors; this is raised only when a turn
    /// has reset hoses, whose liquid must be laid again.
    static Event<>& OnPipeRotated();

    void OnFingerTouch();
    /// Turns only for a swipe in the valve's own sense.
    void OnDragTouch(Vector3 crossProduct);
    void TryShowTutorial();
    /// Takes the hint away without counting it as learnt, as when the segment has ended.
    void HideTutorial();
    /// Turns back to where it began.
    void Reset();
    Ref<Drennick::Pipes::Pipe> GetPipeUnder();
    void FreeHoseConnections();
    void ClearConnectors();

private:
    void OnActivated() override;
    void OnStarted() override;
    void OnDeactivated() override;

    bool TakePipeUnder();
    void CountTowardsVoiceLine();
    void Turn();
    void ShowConnections();

    ::HelperClasses::RayCastProvider hitTestProvider{100};
    Ref<Transform> pipesRoot;
    float rotateAngle = 90;  ///< Clockwise.
    Curve curve;
    Ref<SceneObject> valveModel;
    Ref<SceneObject> leftArrow;
    Ref<SceneObject> rightArrow;
    Ref<SceneObject> tapHand;
    Ref<Drennick::Pipes::Pipe> pipeUnder;
    float rotateTime = 0.35f;  ///< Until the levels data gives it.
    Vector3 initRotation{0};
    Drennick::Pipes::TapHint hint;
    float duration = 0.5f;  ///< Of half a beat of the hint.
    float bounceSize = 1.2f;
    Ref<Drennick::Pipes::BlinkTweener> blinkTweener;
    Drennick::Pipes::PipeList pipes;
    std::vector<std::string> connectSoundsMale{"male_voice_small_reaction_gofra_take_04",
                                               "male_voice_small_reaction_gofra_take_05",
                                               "male_voice_small_reaction_gofra_take_07"};
    std::vector<std::string> connectSoundsFemale{"female_happy_01", "female_happy_02", "female_happy_03"};
    int connectCounter = 0;
    int connectRand = 0;  ///< The count of touches that brings the next voice line.

    AUTHORED_FIELDS(ValveHandler, Behaviour, pipesRoot, rotateAngle, curve, valveModel, leftArrow, rightArrow, tapHand,
                    duration, bounceSize);
};
