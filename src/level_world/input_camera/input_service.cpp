/*
 * Creates the input object from its template and re-raises its five events as the service's own.
 * One table, `Relays`, pairs the events for both the constructor and the destructor, so an event
 * added there is connected and disconnected alike.
 */
#include "level_world/input_camera/input_service.h"

#include "engine/ui/canvas/canvas.h"
#include "game_services/boot/game_manager.h"
#include "level_world/input_camera/input_manager.h"

namespace Drennick {

namespace {
constexpr const char* inputTemplatePath = "Templates/Input/InputManager";
}

InputService::InputService() {
    const Ref<InputManager> inputTemplate = Assets().LoadTemplate<InputManager>(inputTemplatePath);
    if (!inputTemplate) throw ContentError(std::string("There is no input object at ") + inputTemplatePath);
    // Without the game manager, as in tests, the object waits at the top of the scene for a canvas.
    const auto gameManager = Kestro::Services::GameManager::InstanceIfExist();
    const Ref<Canvas> guiRoot = gameManager ? gameManager->GuiRoot() : nullptr;
    inputManager = Instantiate(inputTemplate, guiRoot ? guiRoot->GetTransform() : nullptr);
    // The pairs hold member pointers, so `from` is resolved on this input object and `to` on this
    // service.
    for (const auto& [from, to] : Relays()) {
        (*inputManager.*from).Add(this, [this, to](const PointerEvent& event) { (this->*to).Raise(event); });
    }
}

InputService::~InputService() {
    if (!inputManager) return;
    // The relays capture `this` and must be gone before the service is. They are lambdas, so they
    // are removed by owner and not one by one.
    for (const auto& [from, to] : Relays()) (*inputManager.*from).RemoveAll(this);
    Destroy(inputManager->GetObject());
}

void InputService::ChangeInputState(bool canSend) {
    inputManager->ChangeInputState(canSend);
}

std::array<InputService::Relay, 5> InputService::Relays() {
    return {{{&InputManager::OnDragBegin, &IInputService::OnDragBegin},
             {&InputManager::OnDragged, &IInputService::OnDrag},
             {&InputManager::OnDragEnd, &IInputService::OnDragEnd},
             {&InputManager::OnPointerSetUp, &IInputService::OnPointerUp},
             {&InputManager::OnPointerSetDown, &IInputService::OnPointerDown}}};
}

}  // namespace Drennick
