#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

/// Reports clicks while it is interactable.
class Button : public Selectable, public IPointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override {
        if (IsInteractable()) Clicked.Raise();
    }

    Event<> Clicked;

    AUTHORED_FIELDS(Button, Selectable);
};

}  // namespace Engine
