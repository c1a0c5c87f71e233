#pragma once

#include "ui/core/ui_base_item.h"
#include "ui/widgets/buttons/click_listeners.h"
#include "ui/widgets/progress/progress_bar.h"

namespace Modules::UiKit {

/// An in-level screen with a settings button and an optional home button, to which a subclass gives meaning.
class IngameScreenBase : public UiScreen {
protected:
    void OnActivated() override {
        UiScreen::OnActivated();
        clicks.Add(settingsButton, {this, &IngameScreenBase::SettingsButton_OnClick});
        clicks.Add(homeButton, {this, &IngameScreenBase::HomeButton_OnClick});
    }
    void OnDeactivated() override {
        UiScreen::OnDeactivated();
        clicks.Clear();
    }
    virtual void SettingsButton_OnClick() {}
    virtual void HomeButton_OnClick() {}

    Ref<ProgressBar> progressBar;
    Ref<Button> settingsButton;
    Ref<Button> homeButton;
    std::vector<Ref<SceneObject>> keyComponents;
    ClickListeners clicks;  ///< Cleared on deactivation.

    AUTHORED_FIELDS(IngameScreenBase, UiScreen, progressBar, settingsButton, homeButton, keyComponents);
};

}  // namespace Modules::UiKit
