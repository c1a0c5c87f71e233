#pragma once

#include "ui/core/ui_base_item.h"

namespace Engine {
class Button;
}

namespace Modules::Advertising {

struct PopupAdvertisingChoiceSettings : UiKit::IScreenSettings {
    Callback<> showAdvertisingCallback;
};

/// Announces an interstitial, and lets the player go on to it or decline.
class PopupAdvertisingChoice : public UiKit::UiPopup {
public:
    /// False when the popup could not be shown.
    static bool Show(const std::string& showReason, Callback<> showAdvertisingCallback);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    virtual void Hide(const std::string& result) { HideWithResult(result); }
    virtual void OkButton_OnClick();

private:
    void OnFrame() override;
    void CloseButton_OnClick() { Hide("close"); }

    Ref<Button> showAdvertisingButton;
    Ref<Button> closeButton;

    Callback<> showAdvertisingCallback;

    AUTHORED_FIELDS(PopupAdvertisingChoice, UiKit::UiPopup, showAdvertisingButton, closeButton);
};

}  // namespace Modules::Advertising
