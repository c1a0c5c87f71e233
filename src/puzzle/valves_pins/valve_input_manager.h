#pragma once

#include "engine/ui/input/pointer_handlers.h"
#include "level_world/input_camera/ray_cast_provider.h"

class ValveHandler;

namespace Drennick::Pipes {

/// Finds the valve under a tap or at the start of a swipe.
class ValveInputManager : public Object {
public:
    ValveInputManager();
    void Deinitialize();

    /// The turn of a swipe from `press` to `position` around a valve at `valve`, as the z of the cross product of the
    /// press's offset from the valve and the swipe; nothing when those differ by less than `minDistance`.
    static std::optional<Vector3> SwipeAround(Vector2 valve, Vector2 press, Vector2 position, float minDistance);

private:
    static constexpr float minSwipeDistance = 300;  ///< In pixels of a screen 1920 tall.

    void Input_OnPointerDown(const PointerEvent& event);
    /// Hears every move of a drag.
    void Input_OnDragEnd(const PointerEvent& event);
    Ref<ValveHandler> FindValve2D(const Ray& ray);

    Ref<ValveHandler> currentValveHander;
    ::HelperClasses::RayCastProvider hitTestProvider{100};
};

}  // namespace Drennick::Pipes
