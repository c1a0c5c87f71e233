#pragma once

#include "engine/ui/input/pointer_handlers.h"
#include "engine/ui/ui_component.h"

namespace Engine {

class Graphic;

/// A control that can be locked, and that tints a graphic while it is pressed or locked.
class Selectable : public UiComponent, public IPointerDownHandler, public IPointerUpHandler {
public:
    /// Its own flag.
    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own flag and those of all the groups above it.
    bool IsInteractable() const;

    /// The authored one, or else the graphic on its own object.
    Ref<Graphic> TargetGraphic() const;

    void OnPointerDown(const PointerEvent&) override { SetPressed(IsInteractable()); }
    void OnPointerUp(const PointerEvent&) override { SetPressed(false); }
    void OnFieldsAnimated() override { ShowState(); }

protected:
    void OnActivated() override { SetPressed(false); }
    void OnDeactivated() override { SetPressed(false); }

private:
    void SetPressed(bool value);
    void ShowState();

    bool interactable = true;
    Ref<Graphic> targetGraphic;
    Color pressedColor{0.86f, 0.86f, 0.9f, 1};
    Color disabledColor{0.66f, 0.66f, 0.72f, 1};

    bool isPressed = false;

    AUTHORED_FIELDS(Selectable, UiComponent, interactable, targetGraphic, pressedColor, disabledColor);
};

}  // namespace Engine
