#pragma once

#include "engine/engine.h"

namespace Engine {
class Button;
}

namespace Kestro::Gui {

class InGameScreen;
class IngameScreenSettings;

/// The HUD's restart, menu and settings buttons. Its callbacks belong to the screen that holds it.
class InGameScreenButtons {
public:
    /// Hooks each button once, however often it is called.
    void Initialize(const Ref<InGameScreen>& screen, std::shared_ptr<IngameScreenSettings> settings);
    void Dispose();
    /// For debugging: shows the current segment as won.
    void CheatNextLevel();

    bool CanInteract = true;  ///< Off while a restart, an exit or a segment's result is on its way.

private:
    struct Hook {
        Ref<Button> button;
        Callback<> handler;
    };

    void AddHook(const Ref<Button>& button, void (InGameScreenButtons::*handler)());
    void Restart();
    void MoveToMenu();
    void OpenSettings();

    bool canRestartSegment = true;
    Ref<Button> restartSegmentButton;
    bool canGoToMenu = true;
    Ref<Button> moveToMenuButton;
    bool canOpenSettings = true;
    Ref<Button> settingsButton;
    Ref<InGameScreen> _screen;
    std::shared_ptr<IngameScreenSettings> _screenSettings;
    std::vector<Hook> hooks;

public:
    AUTHORED_RECORD(InGameScreenButtons, canRestartSegment, restartSegmentButton, canGoToMenu, moveToMenuButton,
                    canOpenSettings, settingsButton);
};

}  // namespace Kestro::Gui
