#pragma once

#include "engine/engine.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/input/pointer_handlers.h"

namespace Drennick {

/// Takes the touches that reach the play area, and sees to it that every press is released.
class InputManager : public Behaviour,
                     public IBeginDragHandler,
                     public IEndDragHandler,
                     public IDragHandler,
                     public IPointerUpHandler,
                     public IPointerDownHandler {
public:
    Event<const PointerEvent&> OnPointerSetUp;
    Event<const PointerEvent&> OnPointerSetDown;
    Event<const PointerEvent&> OnDragBegin;
    Event<const PointerEvent&> OnDragged;
    Event<const PointerEvent&> OnDragEnd;

    /// Switching off ends a press that is held.
    void ChangeInputState(bool canSend);

    void OnBeginDrag(const PointerEvent& event) override { OnDragBegin.Raise(event); }
    void OnEndDrag(const PointerEvent& event) override { OnDragEnd.Raise(event); }
    void OnDrag(const PointerEvent& event) override { OnDragged.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;

private:
    void OnFrame() override;
    void EndPress();

    Ref<Image> inputReceivingObject;
    bool isPointerDown = false;

    AUTHORED_FIELDS(InputManager, Behaviour, inputReceivingObject);
};

}  // namespace Drennick
