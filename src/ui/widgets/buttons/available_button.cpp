/*
 * Switches between the two faces and keeps their labels alike.
 */
#include "ui/widgets/buttons/available_button.h"

#include "engine/animation/animator.h"

namespace Kestro::Gui {

void AvailableButton::SetAvailable(bool value) {
    availableButton->GetObject()->SetActive(value);
    // The animator is optional, and is rebound once its face has been switched.
    if (const auto animator = availableButton->GetComponent<Animator>()) animator->Rebind();
    nonAvailableButton->GetObject()->SetActive(!value);
}

void AvailableButton::SetText(const std::string& text) {
    availableLabel->SetText(text);
    nonAvailableLabel->SetText(text);
}

}  // namespace Kestro::Gui
