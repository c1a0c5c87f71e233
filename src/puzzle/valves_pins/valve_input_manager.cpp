/*
 * Passes presses and swipes on to valves. A press is tested against the valve layer in 3D and
 * touches the first valve found. A drag is tested in 2D from the point where it was pressed,
 * measured around that valve, and handed over with its turning sense, for the valve to accept or
 * refuse. Both subscriptions last from construction until Deinitialize.
 */
#include "puzzle/valves_pins/valve_input_manager.h"

#include "engine/physics/2d/collider_2d.h"
#include "engine/physics/3d/collider.h"
#include "level_world/input_camera/input_service.h"
#include "level_world/input_camera/layer_manager.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/valves_pins/valve_handler.h"

namespace Drennick::Pipes {
namespace {

/// The height of the screen that the swipe's length is measured against.
constexpr float referenceHeight = 1920;

Ref<IInputService> Input() {
    return ServicesHub::Instance()->Input();
}

}  // namespace

ValveInputManager::ValveInputManager() {
    const Ref<IInputService> input = Input();
    input->OnPointerDown.Add(this, &ValveInputManager::Input_OnPointerDown);
    // Bound to the drag event itself, so the handler runs during the swipe and not just when the
    // finger lifts.
    input->OnDrag.Add(this, &ValveInputManager::Input_OnDragEnd);
}

void ValveInputManager::Deinitialize() {
    const Ref<IInputService> input = Input();
    input->OnPointerDown.Remove(this, &ValveInputManager::Input_OnPointerDown);
    input->OnDrag.Remove(this, &ValveInputManager::Input_OnDragEnd);
}

void ValveInputManager::Input_OnPointerDown(const PointerEvent& event) {
    const Ray ray = GameCamera()->ScreenPointToRay(event.position);
    for (const Utils::HitTestResult& hit : hitTestProvider.Cast(ray, LayerManager::ValveMovementLayer())) {
        const Ref<ValveHandler> valve = hit.Collider ? hit.Collider->GetComponentInParent<ValveHandler>() : nullptr;
        // Hits without a valve are skipped, and the first valve ends the search.
        if (!valve) continue;
        currentValveHander = valve;
        valve->OnFingerTouch();
        return;
    }
}

Ref<ValveHandler> ValveInputManager::FindValve2D(const Ray& ray) {
    for (const Utils::Hit2DTestResult& hit : hitTestProvider.Cast2D(ray, LayerManager::DefaultLayer())) {
        if (const auto valve = hit.Collider ? hit.Collider->GetComponentInParent<ValveHandler>() : nullptr)
            return valve;
    }
    return nullptr;
}

/// A swipe around the valve, with the press beside it, turns it when it goes the valve's way.
void ValveInputManager::Input_OnDragEnd(const PointerEvent& event) {
    const Ref<Camera> camera = GameCamera();
    // The press position picks the valve, so a swipe stays with the valve where it began, wherever
    // the finger is now.
    const Ref<ValveHandler> valveUnder = FindValve2D(camera->ScreenPointToRay(event.pressPosition));
    if (!valveUnder) return;
    currentValveHander = valveUnder;
    const Vector2 valve{camera->WorldToScreenPoint(currentValveHander->GetTransform()->Position())};
    // The limit scales with the screen: 300 pixels at a height of 1920, 150 at 960.
    const float minDistance = minSwipeDistance * camera->PixelSize().y / referenceHeight;
    if (const auto turn = SwipeAround(valve, event.pressPosition, event.position, minDistance)) {
        // This may come many times in one swipe; while a turn is running, the valve starts no
        // other.
        currentValveHander->OnDragTouch(*turn);
    }
}

std::optional<Vector3> ValveInputManager::SwipeAround(Vector2 valve, Vector2 press, Vector2 position,
                                                      float minDistance) {
    const Vector2 a = press - valve;
    const Vector2 b = position - press;
    if (glm::length(a - b) < minDistance) return std::nullopt;
    // For a valve at (0, 0), a press at (200, 0) and a finger now at (200, -250), a is (200, 0)
    // and b is (0, -250). Their difference is about 320 long, which passes a limit of 300, and z
    // is 200 * -250 = -50000: negative, so clockwise.
    return Vector3(0, 0, a.x * b.y - a.y * b.x);
}

}  // namespace Drennick::Pipes
