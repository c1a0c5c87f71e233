#pragma once

#include "engine/ui/input/pointer_handlers.h"
#include "level_world/input_camera/ray_cast_provider.h"

namespace Drennick::Pipes {

class HoseMovementHandler;

/// Finds the hose end under a press, and hands it the finger's moves.
class HoseInputManager : public Object {
public:
    HoseInputManager();
    void Deinitialize();

    /// The world point under a screen position, at the depth of an object.
    static Vector3 WorldTouchPositionOnObject(Vector2 screenPosition, const Ref<Transform>& obj);
    static float DistanceToObject(const Ref<Transform>& obj);

private:
    void Input_OnPointerDown(const PointerEvent& event);
    void Input_OnDrag(const PointerEvent& event);
    void Input_OnPointerUp(const PointerEvent& event);
    Ref<HoseMovementHandler> FindHandler(Vector2 screenPosition);
    void CountTowardsVoiceLine();

    ::HelperClasses::RayCastProvider hitTestProvider{100};
    Ref<HoseMovementHandler> currentHoseHandler;
    std::vector<std::string> pickUpSoundsMale{"male_voice_small_reaction_gofra_take_02",
                                              "male_voice_small_reaction_gofra_take_03",
                                              "male_voice_small_reaction_gofra_take_08"};
    std::vector<std::string> pickUpSoundsFemale{"male_voice_small_reaction_gofra_take_06"};
    int pickupCounter = 0;
    int pickupRand = 0;  ///< The count of grabs that brings the next voice line.
};

}  // namespace Drennick::Pipes
