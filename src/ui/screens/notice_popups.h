#pragma once

#include "engine/ui/text/text.h"
#include "ui/core/ui_base_item.h"
#include "ui/widgets/buttons/click_listeners.h"

namespace Modules::UiKit {

class IPopupMessageSettings : public virtual IScreenSettings {
public:
    std::string Message;      ///< A text key, or the text itself.
    Callback<> HideCallback;  ///< Runs as the popup starts to hide.
};

class PopupMessageSettings : public IPopupMessageSettings {};

/// A message with one button.
class UiPopupMessage : public UiPopup {
public:
    void Initialize(const ScreenSettings& settings, const StateEvents& stateEvents) override;
    virtual void Hide();

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    virtual void ContinueButton_OnClick() { Hide(); }

private:
    Ref<Button> continueButton;
    Ref<Text> messageLabel;
    Callback<> onHideCallback;

    AUTHORED_FIELDS(UiPopupMessage, UiPopup, continueButton, messageLabel);
};

/// Says that the network is needed. Its button only dismisses it.
class NoInternetPopupBase : public UiPopup {
public:
    using UiPopup::Initialize;
    virtual void Initialize(Callback<> hideCallback) { onHideCallback = std::move(hideCallback); }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    virtual void RetryButton_OnClick();

    void ConnectButton();

    ClickListeners clicks;

private:
    Ref<Button> retryButton;
    Callback<> onHideCallback;

    AUTHORED_FIELDS(NoInternetPopupBase, UiPopup, retryButton);
};

/// A two-button rate prompt, to which a subclass gives meaning.
class RateUsLightPopupBase : public UiPopup {
protected:
    void OnActivated() override;
    void OnDeactivated() override;
    virtual void RateButton_OnClick() {}
    virtual void CloseButton_OnClick() {}

private:
    Ref<Button> closeButton;
    Ref<Button> rateButton;
    ClickListeners clicks;

    AUTHORED_FIELDS(RateUsLightPopupBase, UiPopup, closeButton, rateButton);
};

}  // namespace Modules::UiKit

namespace Kestro::Gui {

/// Takes one tap for each showing.
class NoInternetPopup : public Modules::UiKit::NoInternetPopupBase {
    void OnShow() override;
    void RetryButton_OnClick() override;

    AUTHORED_FIELDS(NoInternetPopup, Modules::UiKit::NoInternetPopupBase);
};

}  // namespace Kestro::Gui
