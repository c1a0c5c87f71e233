/*
 * Passes the pointer calls that reach its object on to subscribers, unchanged and during the call
 * itself. Implementing both handlers makes its object a receiver that pointer events from children
 * can climb to.
 */
#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "engine/ui/input/pointer_handlers.h"

namespace Engine {

/// Offers its object's presses and releases as events.
class EventTrigger : public Component, public IPointerDownHandler, public IPointerUpHandler {
public:
    Event<const PointerEvent&> PointerDown;
    Event<const PointerEvent&> PointerUp;

private:
    void OnPointerDown(const PointerEvent& event) override { PointerDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { PointerUp.Raise(event); }

    AUTHORED_FIELDS(EventTrigger, Component);
};

}  // namespace Engine
