#pragma once

#include "engine/engine.h"
#include "engine/ui/input/pointer_handlers.h"

namespace Drennick {

class InputManager;

/// The player's presses and drags during play. Every listener hears every event and picks its own objects.
/// A release may come without a drag, and after input has been switched off.
class IInputService {
public:
    virtual ~IInputService() = default;

    Event<const PointerEvent&> OnPointerUp;
    Event<const PointerEvent&> OnPointerDown;
    Event<const PointerEvent&> OnDragBegin;
    Event<const PointerEvent&> OnDrag;
    Event<const PointerEvent&> OnDragEnd;

    // The hose input writes these two, so that sand is dug under the hose's end instead of under the finger.
    virtual bool IsDraggingHose() const = 0;
    virtual void SetIsDraggingHose(bool value) = 0;
    virtual Vector3 CurrentHosePosition() const = 0;
    virtual void SetCurrentHosePosition(Vector3 value) = 0;

    virtual void ChangeInputState(bool canSend) = 0;
};

/// Puts an `InputManager` on the GUI canvas and passes its events on. Made by the services hub, on first use.
class InputService : public Object, public IInputService {
public:
    InputService();
    ~InputService() override;

    bool IsDraggingHose() const override { return isDraggingHose; }
    void SetIsDraggingHose(bool value) override { isDraggingHose = value; }
    Vector3 CurrentHosePosition() const override { return currentHosePosition; }
    void SetCurrentHosePosition(Vector3 value) override { currentHosePosition = value; }
    void ChangeInputState(bool canSend) override;

private:
    /// An event of the input object, and the one of the service that passes it on.
    struct Relay {
        Event<const PointerEvent&> InputManager::*from;
        Event<const PointerEvent&> IInputService::*to;
    };
    static std::array<Relay, 5> Relays();

    bool isDraggingHose = false;
    Vector3 currentHosePosition{0};
    Ref<InputManager> inputManager;
};

}  // namespace Drennick
