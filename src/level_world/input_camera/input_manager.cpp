/*
 * Forwards pointer events and tracks whether a press is held, so that a press whose release never
 * arrives is ended by the frame check or by switching input off.
 */
#include "level_world/input_camera/input_manager.h"

#include "engine/ui/input/input.h"

namespace Drennick {

void InputManager::ChangeInputState(bool canSend) {
    if (!inputReceivingObject) return;
    inputReceivingObject->SetEnabled(canSend);
    if (!canSend && isPointerDown) EndPress();
}

void InputManager::OnPointerUp(const PointerEvent& event) {
    isPointerDown = false;
    OnPointerSetUp.Raise(event);
}

void InputManager::OnPointerDown(const PointerEvent& event) {
    isPointerDown = true;
    OnPointerSetDown.Raise(event);
}

void InputManager::OnFrame() {
    if (isPointerDown && !Input::IsPointerHeld()) EndPress();
}

void InputManager::EndPress() {
    // Listeners hear the drag end before the release, both with an empty event.
    OnEndDrag({});
    OnPointerUp({});
}

}  // namespace Drennick
