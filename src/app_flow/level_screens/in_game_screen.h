/*
 * Declares the HUD screen and the settings that carry its way back to the main menu. The screen
 * owns the button logic by value and gives out its counters, buttons and result screen, so other
 * code can drive them directly.
 */
#pragma once

#include "app_flow/level_screens/in_game_counters.h"
#include "app_flow/level_screens/in_game_screen_buttons.h"
#include "ui/core/ui_base_item.h"

namespace Drennick::Pipes {
class LevelSegmentBase;
struct SegmentFinishInfo;
}  // namespace Drennick::Pipes
namespace Kestro::Services {
class IntLocalizationParameter;
}
namespace Modules::UiKit {
class ISequencer;
}

namespace Kestro::Gui {

class SegmentResultScreen;
class SegmentsProgressBar;

// Binds the home action to the sequencer when built, so the buttons can leave without knowing the
// transition.
class IngameScreenSettings : public Modules::UiKit::IScreenSettings {
public:
    explicit IngameScreenSettings(const Ref<Modules::UiKit::ISequencer>& sequencer);

    // Run after the interstitial on the way to the menu, when the level has already been disposed.
    Callback<> OnHomeButtonPressed;
};

/// The HUD. It stays up over all segments of a level, and hosts their result screen.
class InGameScreen : public Modules::UiKit::UiScreen {
public:
    void Initialize(const Modules::UiKit::ScreenSettings& settings,
                    const Modules::UiKit::StateEvents& stateEvents) override;
    /// Gets ready for the current segment, which need not exist yet.
    void ShowLevelScreen();
    // Shows the result for a win or a loss alike, and unlocks the buttons.
    void OnSegmentEnded(const Drennick::Pipes::SegmentFinishInfo& info,
                        const Ref<Drennick::Pipes::LevelSegmentBase>& segment);

    Ref<InGameCoinsCounter> CoinsCounter() const { return coinsCounter; }
    Ref<InGameKeysCounter> KeysCounter() const { return keysCounter; }
    // A reference into this screen, valid no longer than the screen itself.
    InGameScreenButtons& Buttons() { return buttons; }
    const Ref<SegmentResultScreen>& ResultScreen() const { return segmentResultScreen; }

private:
    void OnDeactivated() override;

    InGameScreenButtons buttons;
    Ref<InGameCoinsCounter> coinsCounter;
    Ref<InGameKeysCounter> keysCounter;
    Ref<Services::IntLocalizationParameter> levelNumberParameter;
    Ref<SegmentResultScreen> segmentResultScreen;
    Ref<SegmentsProgressBar> segmentsProgressBar;
    // Filled by Initialize and shared with the buttons, hence absent from the authored fields.
    std::shared_ptr<IngameScreenSettings> _settings;

    AUTHORED_FIELDS(InGameScreen, UiScreen, buttons, coinsCounter, keysCounter, levelNumberParameter,
                    segmentResultScreen, segmentsProgressBar);
};

}  // namespace Kestro::Gui
