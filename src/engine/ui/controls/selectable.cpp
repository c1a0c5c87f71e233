#include "engine/ui/controls/selectable.h"

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/graphic.h"

namespace Engine {

void Selectable::SetInteractable(bool value) {
    interactable = value;
    ShowState();
}

bool Selectable::IsInteractable() const {
    const auto locks = [](const Ref<CanvasGroup>& group) { return group->Enabled() && !group->Interactable(); };
    return interactable && std::ranges::none_of(GetComponentsInParent<CanvasGroup>(true), locks);
}

Ref<Graphic> Selectable::TargetGraphic() const {
    return targetGraphic ? targetGraphic : GetComponent<Graphic>();
}

void Selectable::SetPressed(bool value) {
    isPressed = value;
    ShowState();
}

// Groups lock whole screens for the length of each transition, so only the control's own flag greys it.
void Selectable::ShowState() {
    const Ref<Graphic> graphic = TargetGraphic();
    if (graphic) graphic->SetStateTint(!interactable ? disabledColor : isPressed ? pressedColor : Color::White());
}

}  // namespace Engine
