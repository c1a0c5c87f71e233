#pragma once

#include "engine/ui/input/pointer_handlers.h"
#include "level_world/input_camera/ray_cast_provider.h"

namespace Drennick::Pipes {

class ValveHandler;

/// Finds the valve under a tap or at the start of a swipe.
class ValveInputManager : public Object {
public:
    ValveInputManager();
    void Deinitialize();

private:
    static constexpr float minSwipeDistance = 300;  ///< In screen pixels.

    void Input_OnPointerDown(const PointerEvent& event);
    /// Hears every move of a drag.
    void Input_OnDragEnd(const PointerEvent& event);

    Ref<ValveHandler> currentValveHander;
    ::HelperClasses::RayCastProvider hitTestProvider{100};
};

}  // namespace Drennick::Pipes
