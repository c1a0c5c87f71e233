/*
 * Turns a pointer press into a touch on one pin: the press becomes a ray from the game camera, and
 * the first hit on the pin layer that belongs to a PinStickHandler gets the touch. The constructor
 * subscribes and Deinitialize must undo it, as there is no destructor here to do so.
 */
#include "puzzle/valves_pins/pin_input_manager.h"

#include "engine/physics/3d/collider.h"
#include "level_world/input_camera/input_service.h"
#include "level_world/input_camera/layer_manager.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/valves_pins/pin_stick_handler.h"

namespace Drennick::Pipes {
namespace {

Ref<IInputService> Input() {
    return ServicesHub::Instance()->Input();
}

}  // namespace

PinInputManager::PinInputManager() {
    Input()->OnPointerDown.Add(this, &PinInputManager::Input_OnPointerDown);
}

void PinInputManager::Deinitialize() {
    Input()->OnPointerDown.Remove(this, &PinInputManager::Input_OnPointerDown);
}

void PinInputManager::Input_OnPointerDown(const PointerEvent& event) {
    const Ray ray = GameCamera()->ScreenPointToRay(event.position);
    for (const Utils::HitTestResult& hit : hitTestProvider.Cast(ray, LayerManager::PinMovementLayer())) {
        const Ref<PinStickHandler> pin = hit.Collider ? hit.Collider->GetComponentInParent<PinStickHandler>() : nullptr;
        // A hit without a pin above it doesn't end the search, but the first pin found does, so
        // one press touches at most one pin.
        if (!pin) continue;
        currentPinHander = pin;
        pin->OnFingerTouch();
        return;
    }
}

}  // namespace Drennick::Pipes
