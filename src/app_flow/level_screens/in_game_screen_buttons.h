#pragma once

#include "ui/widgets/buttons/click_listeners.h"

namespace Kestro::Gui {

class InGameScreen;
class IngameScreenSettings;

/// The HUD's restart, menu and settings buttons. Its callbacks belong to the screen that holds it.
class InGameScreenButtons {
public:
    /// Hooks each button once, however often it is called.
    void Initialize(const Ref<InGameScreen>& screen, std::shared_ptr<IngameScreenSettings> settings);
    void Dispose() { clicks.Clear(); }
    /// For debugging: shows the current segment as won.
    void CheatNextLevel();

    bool CanInteract = true;  ///< Off while a restart, an exit or a segment's result is on its way.

private:
    void Restart();
    void MoveToMenu();

    bool canRestartSegment = true;
    Ref<Button> restartSegmentButton;
    bool canGoToMenu = true;
    Ref<Button> moveToMenuButton;
    bool canOpenSettings = true;
    Ref<Button> settingsButton;
    Ref<InGameScreen> _screen;
    std::shared_ptr<IngameScreenSettings> _screenSettings;
    Modules::UiKit::ClickListeners clicks;

public:
    AUTHORED_RECORD(InGameScreenButtons, canRestartSegment, restartSegmentButton, canGoToMenu, moveToMenuButton,
                    canOpenSettings, settingsButton);
};

}  // namespace Kestro::Gui
