/*
 * Declares the listener that passes presses on to pins; its owner must call Deinitialize before
 * letting it go, to end the subscription made on construction.
 */
#pragma once

#include "engine/ui/input/pointer_handlers.h"
#include "level_world/input_camera/ray_cast_provider.h"

class PinStickHandler;

namespace Drennick::Pipes {

/// Finds the pin under a tap.
class PinInputManager : public Object {
public:
    PinInputManager();
    void Deinitialize();

private:
    void Input_OnPointerDown(const PointerEvent& event);

    Ref<PinStickHandler> currentPinHander;
    ::HelperClasses::RayCastProvider hitTestProvider{100};
};

}  // namespace Drennick::Pipes
