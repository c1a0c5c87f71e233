/*
 * Prepares the HUD for play and turns it over to the result when a segment ends. Initialize stores
 * the settings and runs ShowLevelScreen, which the restart button runs again once the level has
 * been restarted. An active level must exist by then, because the music and the coin count are
 * read from it.
 */
#include "app_flow/level_screens/in_game_screen.h"

#include "app_flow/flow_services.h"
#include "app_flow/level_screens/segment_result_screen.h"
#include "app_flow/level_screens/segments_progress_bar.h"
#include "app_flow/navigation/flow_aliases.h"
#include "game_services/levels/level.h"
#include "game_services/localization/localization_parameter.h"
#include "level_world/objects/level_collectibles_handler.h"
#include "puzzle/segments/levels/reference_level.h"
#include "ui/flow/flow_sequencer.h"

namespace Kestro::Gui {

namespace {

void StartLevelMusic() {
    using Services::MusicState;
    const MusicState state = Flow::ActiveLevel()->Reference()->IsBonus() ? MusicState::InGameBonus : MusicState::InGame;
    const auto music = Flow::Hub()->MusicManager();
    // A restart within the same kind of level lets the current track play on instead of beginning
    // it again.
    if (music->CurrentState() != state) music->StartMusic(state);
}

}  // namespace

IngameScreenSettings::IngameScreenSettings(const Ref<Modules::UiKit::ISequencer>& sequencer)
    : OnHomeButtonPressed(sequencer, [sequencer] { sequencer->ExecuteTransition(FlowTransition::ToMain); }) {}

void InGameScreen::Initialize(const Modules::UiKit::ScreenSettings& settings,
                              const Modules::UiKit::StateEvents& stateEvents) {
    UiScreen::Initialize(settings, stateEvents);
    // The cast gives null for any other settings type, and the menu button later reads its
    // callback through this pointer.
    _settings = std::dynamic_pointer_cast<IngameScreenSettings>(settings);
    ShowLevelScreen();
}

void InGameScreen::OnDeactivated() {
    buttons.Dispose();
    UiScreen::OnDeactivated();
}

void InGameScreen::ShowLevelScreen() {
    StartLevelMusic();
    buttons.Initialize(this, _settings);
    segmentResultScreen->GetObject()->SetActive(false);
    segmentsProgressBar->Show();
    levelNumberParameter->SetValue(Flow::Hub()->PlayerDataService()->CurrentLevel());

    const auto currency = Flow::Hub()->CurrencyService();
    // Coins picked up in this level are added to the stored money: 100 stored and 12 collected
    // show as 112.
    coinsCounter->SetBaseValue(currency->GetMoney() + Flow::ActiveLevel()->CollectiblesHandler()->CollectedMoney());
    keysCounter->SetBaseValue(currency->GetKeys());
}

void InGameScreen::OnSegmentEnded(const Drennick::Pipes::SegmentFinishInfo& info,
                                  const Ref<Drennick::Pipes::LevelSegmentBase>& segment) {
    if (info.IsWin) Flow::PlaySound("popup_perfect");
    // A win plays two sounds, the popup and the ambience; a loss plays the ambience alone.
    Flow::PlaySound(info.IsWin ? "win_background_ambience" : "lose_background_ambience");
    segmentResultScreen->Show(this, info, segment);
    // Lets the player restart or leave from the result, even if an earlier press had locked the
    // buttons.
    buttons.CanInteract = true;
}

}  // namespace Kestro::Gui
