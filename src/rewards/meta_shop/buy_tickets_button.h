/*
 * Passes the clicks of one button on to listeners, and shows the text and the active or inactive
 * look that its owner sets.
 */
#pragma once

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace Kestro::Gui {

/// A pay button that shows its price, and whether the player can afford it.
class BuyTicketsButton : public Component {
public:
    void AddListener(Callback<> action) { payButton->Clicked.Add(std::move(action)); }
    void RemoveListener(const Callback<>& action) { payButton->Clicked.Remove(action); }
    void SetCounter(const std::string& text) {
        for (const Ref<Text>& label : counterLabels) label->SetText(text);
    }
    // Changes only the look: payButton is not disabled here, so a listener can still be called in
    // the inactive look.
    void SetVisual(bool isActive) {
        activeVisual->SetActive(isActive);
        inactiveVisual->SetActive(!isActive);
    }

private:
    Ref<Button> payButton;
    std::vector<Ref<Text>> counterLabels;
    Ref<SceneObject> activeVisual;
    Ref<SceneObject> inactiveVisual;

    AUTHORED_FIELDS(BuyTicketsButton, Component, payButton, counterLabels, activeVisual, inactiveVisual);
};

}  // namespace Kestro::Gui
