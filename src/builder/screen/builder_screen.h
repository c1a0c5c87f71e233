/*
 * Declares the screen that turns hub requests into visible controls and button clicks into hub
 * events. Its hub link and click listeners are filled on activation and emptied on deactivation.
 */
#pragma once

#include "builder/service/hub_link.h"
#include "engine/tween/tween.h"
#include "ui/core/ui_base_item.h"
#include "ui/widgets/buttons/click_listeners.h"

namespace Modules::UiKit::Builder {

class BuilderUnlockPanel;
class NewTrophyUnlockPanel;

/// The buttons and panels over the builder's scene. It is pooled, so it takes the hubs anew at each showing.
class BuilderScreen : public UiScreen {
public:
    /// The template.
    const Ref<NewTrophyUnlockPanel>& GetNewTrophyUnlockPanel() const { return newTrophyUnlockPanel; }

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    virtual void ShowContinueButton();

    // Open to subclasses, which can use the hub between activation and deactivation.
    HubLink events;
    ClickListeners clicks;

private:
    void BuilderEvents_OnContinueButtonRequested();
    void BuilderEvents_OnCloseButtonRequested();
    void BuilderEvents_OnItemUnlockPanelRequested(const std::string& itemId);
    // Listens only from a panel request until the panel finishes or the screen is deactivated.
    void UnlockPanel_OnFinished(BuilderUnlockPanel& sender);
    void ContinueButton_OnClick();
    void HideContinueButton();

    // Fades the continue button in; its object is also what gets switched on and off.
    Ref<CanvasGroup> continueButtonCanvasGroup;
    Ref<Button> continueButton;
    Ref<Button> closeButton;
    Ref<BuilderUnlockPanel> unlockPanel;
    Ref<NewTrophyUnlockPanel> newTrophyUnlockPanel;

    AUTHORED_FIELDS(BuilderScreen, UiScreen, continueButtonCanvasGroup, continueButton, closeButton, unlockPanel,
                    newTrophyUnlockPanel);
};

}  // namespace Modules::UiKit::Builder
