/*
 * Gives popups two shared events and common handling of their close buttons. Starting raises the
 * first event and destruction the second, each with the popup's type. Activation and deactivation
 * only connect and clear the clicks, so switching the object off and on does not announce it
 * again.
 */
#pragma once

#include "ui/widgets/buttons/click_listeners.h"

namespace Kestro::Gui {

enum class PopupType { None = 0, Settings = 1, DailyReward = 2 };
ENUM_NAMES(PopupType, None, Settings, DailyReward);

/// A popup outside the UI manager, which announces its first frame and its destruction.
class PopupBase : public Behaviour {
public:
    // Shared by all popups, so a listener needs no instance and tells them apart by the type it is
    // passed.
    static Event<PopupType>& OnShowPopup() { return Slot<Events>().OnShowPopup; }
    static Event<PopupType>& OnClosePopup() { return Slot<Events>().OnClosePopup; }

    PopupType GetPopupType() const { return popupType; }
    // The events read the type as they are raised: a change after the start reaches only the close
    // event.
    void SetPopupType(PopupType value) { popupType = value; }

protected:
    void OnStarted() override { OnShowPopup().Raise(popupType); }
    void OnDestroyed() override { OnClosePopup().Raise(popupType); }
    void OnActivated() override {
        for (const Ref<Button>& button : closeButtons) clicks.Add(button, {this, &PopupBase::CloseButton_OnClick});
    }
    void OnDeactivated() override { clicks.Clear(); }
    virtual void CloseButton_OnClick() {}

private:
    struct Events {
        Event<PopupType> OnShowPopup;
        Event<PopupType> OnClosePopup;
    };

    std::vector<Ref<Button>> closeButtons;
    PopupType popupType = PopupType::None;
    Modules::UiKit::ClickListeners clicks;

    AUTHORED_FIELDS(PopupBase, Behaviour, closeButtons, popupType);
};

}  // namespace Kestro::Gui
