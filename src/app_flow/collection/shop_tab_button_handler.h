#pragma once

#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/localization/localize_string_event.h"

namespace Kestro::Gui {

enum class ShopTabButtonState { Inactive = 0, Active = 1 };
ENUM_NAMES(ShopTabButtonState, Inactive, Active);

/// How a tab looks in one of its states.
struct ShopTabButtonSettings {
    std::shared_ptr<Sprite> background;
    std::shared_ptr<Sprite> icon;
    Ref<SceneObject> group;               ///< Shown only in this state; may be unset.
    Ref<LocalizeStringEvent> stateLabel;  ///< May be unset.

    AUTHORED_RECORD(ShopTabButtonSettings, background, icon, group, stateLabel);
};

/// A tab of the skin browser or of the main menu, with a badge for what is new behind it.
class ShopTabButtonHandler : public Behaviour {
public:
    const Ref<Button>& GetButton() const { return button; }
    ShopTabButtonState State() const { return currentState; }
    void SetState(ShopTabButtonState state);
    /// `SetState`, unless the tab is initialised and in that state already.
    void ChangeState(ShopTabButtonState state) {
        if (state != currentState || !IsInitialized) SetState(state);
    }
    void SetText(const LocalizedString& localizedString);
    void UpdateContent(bool isNewItemAvailable) { newAvailableIcon->GetObject()->SetActive(isNewItemAvailable); }
    bool IsNewItemAvailable() const { return newAvailableIcon->GetObject()->ActiveSelf(); }

    bool IsInitialized = false;

private:
    Ref<Button> button;
    Ref<Image> background;
    Ref<Image> icon;
    Ref<Image> newAvailableIcon;
    ShopTabButtonSettings activeStateSettings;
    ShopTabButtonSettings inactiveStateSettings;
    ShopTabButtonState currentState = ShopTabButtonState::Inactive;

    AUTHORED_FIELDS(ShopTabButtonHandler, Behaviour, button, background, icon, newAvailableIcon, activeStateSettings,
                    inactiveStateSettings, currentState);
};

}  // namespace Kestro::Gui
