/*
 * Draws a tab in one of two authored looks, and gives both labels the same text so that a change
 * of state needs no new text.
 */
#include "app_flow/collection/shop_tab_button_handler.h"

namespace Kestro::Gui {

// Redraws even when the state is unchanged, which ChangeState relies on for a tab not yet
// initialised.
void ShopTabButtonHandler::SetState(ShopTabButtonState state) {
    currentState = state;
    const bool isActive = state == ShopTabButtonState::Active;
    const ShopTabButtonSettings& shown = isActive ? activeStateSettings : inactiveStateSettings;
    const ShopTabButtonSettings& hidden = isActive ? inactiveStateSettings : activeStateSettings;
    if (hidden.group) hidden.group->SetActive(false);
    if (shown.group) shown.group->SetActive(true);
    background->SetSprite(shown.background);
    icon->SetSprite(shown.icon);
}

void ShopTabButtonHandler::SetText(const LocalizedString& localizedString) {
    for (const auto& label : {inactiveStateSettings.stateLabel, activeStateSettings.stateLabel}) {
        if (label) label->SetStringReference(localizedString);
    }
}

}  // namespace Kestro::Gui
