/*
 * Declares a panel with a single outcome, the Continue event, and with animations for coming and
 * going. Its click handler lasts as long as the panel is active, and the owner decides when to
 * hide and destroy it.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"
#include "ui/widgets/dynamic/screen_animations.h"

namespace Modules::UiKit::Builder {

/// Names a new or upgraded trophy, until the player continues.
class NewTrophyUnlockPanel : public Behaviour {
public:
    /// Under the builder's screen; nothing while another screen is active.
    static Ref<NewTrophyUnlockPanel> Create(const std::string& trophyType);

    virtual void Initialize(const std::string& trophyType);
    void Show() { screenAnimations->Show(); }
    void Hide(Callback<NewTrophyUnlockPanel&> callback);
    // Reports the one name as handled without doing anything for it; other names yield false.
    bool CallMethod(std::string_view name) override { return name == "Animator_OnItemShow_Internal"; }

    Event<NewTrophyUnlockPanel&> Continue;

private:
    // Show and Hide use this component, so it has to sit on the panel's own object.
    void OnCreated() override { screenAnimations = GetComponent<ScreenAnimations>(); }
    void OnActivated() override;
    void OnDeactivated() override { continueButton->Clicked.RemoveAll(this); }

    std::string headerLabelPrefix;
    std::string headerLabelPostfix = " TROPHY";
    std::string headerLabelUpgrade = "TROPHY UPGRADE";
    Ref<Text> headerLabel;
    Ref<Button> continueButton;
    Ref<ScreenAnimations> screenAnimations;

    AUTHORED_FIELDS(NewTrophyUnlockPanel, Behaviour, headerLabelPrefix, headerLabelPostfix, headerLabelUpgrade,
                    headerLabel, continueButton);
};

}  // namespace Modules::UiKit::Builder
