/*
 * Keeps a list of distinct parts in step with one shared on/off state.
 */
#include "ui/widgets/dynamic/dynamic_sub_elements.h"

namespace Kestro::Gui {

void DynamicSubElementsComposite::AddElement(const Element& element) {
    if (std::ranges::count(_subElements, element) > 0) return;
    _subElements.push_back(element);
    // A part joining an inactive composite keeps its own state.
    if (isActive && !element->IsActive()) element->SetState(true);
}

void DynamicSubElementsComposite::SetState(bool value) {
    if (std::exchange(isActive, value) == value) return;
    // Loops over a copy, since a part may change the list from within SetState.
    for (const Element& element : std::vector(_subElements)) element->SetState(value);
}

void DynamicSubElementsComposite::Dispose() {
    for (const Element& element : std::exchange(_subElements, {})) element->Dispose();
}

}  // namespace Kestro::Gui
