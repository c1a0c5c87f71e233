/*
 * Pairs two buttons of which one shows at a time, and forwards clicks on the available one to
 * OnClick while the component is active.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace Kestro::Gui {

/// A button with an available and an unavailable face; only the first reports clicks.
class AvailableButton : public Component {
public:
    void SetAvailable(bool value);
    void SetText(const std::string& text);

    Event<> OnClick;

private:
    // Unavailable until someone calls SetAvailable(true).
    void OnCreated() override { SetAvailable(false); }
    // Paired with the removal in OnDeactivated, so repeated activation does not stack up handlers.
    void OnActivated() override { availableButton->Clicked.Add(this, &AvailableButton::RaiseClick); }
    void OnDeactivated() override { availableButton->Clicked.Remove(this, &AvailableButton::RaiseClick); }
    void RaiseClick() { OnClick.Raise(); }

    Ref<Button> availableButton;
    Ref<Button> nonAvailableButton;
    Ref<Text> availableLabel;
    Ref<Text> nonAvailableLabel;

    AUTHORED_FIELDS(AvailableButton, Component, availableButton, nonAvailableButton, availableLabel, nonAvailableLabel);
};

}  // namespace Kestro::Gui
