/*
 * Prepares a level or the menu over several frames while a running fade stays covered. Entering
 * starts a task that locks the fade, awaits the subclass's Load and unlocks the fade again;
 * leaving cancels that task wherever it stands. Load itself calls the base OnEnter once its scene
 * is there, so the base state is entered some frames later than the flow enters this one. The menu
 * can also close at once, without loading anything.
 */
#include "app_flow/navigation/loading_states.h"

#include "app_flow/flow_services.h"
#include "app_flow/navigation/flow_aliases.h"
#include "app_flow/navigation/sequencer_listener.h"
#include "framework/services.h"
#include "game_services/boot/game_manager.h"
#include "game_services/data/data_hub.h"
#include "game_services/data/menu_data.h"
#include "game_services/lobby/lobby.h"
#include "level_world/input_camera/input_service.h"
#include "puzzle/segments/levels/reference_level.h"

namespace Kestro::Gui {

using Modules::UiKit::CustomFade;
using Modules::UiKit::StateTransitionData;
using Services::GameManager;

namespace {

constexpr const char* lobbyTemplatePath = "Templates/Lobby/MenuLobby";

/// Coming from one of these, the player has asked for the menu, so it is never skipped.
constexpr std::array<std::string_view, 5> aliases = {FlowState::Gameplay, FlowState::Settings,
                                                     FlowState::BuilderFreeLook, FlowState::Collection,
                                                     FlowState::RunsCounter};

}  // namespace

void LoadingSequencerState::OnEnter(const StateTransitionData& data) {
    // The task is kept so that OnExit can cancel a load that is still waiting for a frame.
    loading = RunTask(this, LoadBehindFade(data));
}

void LoadingSequencerState::OnExit(const StateTransitionData& data) {
    // A cancelled load may not reach its own release, so the fade is released here as well. After
    // a finished load this is a second release for the same locker.
    loading.Cancel();
    ReleaseFade();
    SequencerState::OnExit(data);
}

// The data is taken by value because the coroutine goes on after OnEnter has returned, when a
// reference could dangle.
Task LoadingSequencerState::LoadBehindFade(StateTransitionData data) {
    CustomFade::Instance()->AddFadeLocker(this);
    try {
        co_await Load(data);
    } catch (...) {
        // A failed load must not leave the screen covered; the error then goes on to the task.
        ReleaseFade();
        throw;
    }
    ReleaseFade();
}

void LoadingSequencerState::ReleaseFade() {
    // The fade may be gone already when a state is left, hence the check.
    if (const auto fade = CustomFade::Instance()) fade->RemoveFadeLocker(this);
}

Task GameSequencerState::Load(StateTransitionData data) {
    const Ref<Services::LevelService> levelService = Flow::Hub()->LevelService();
    // Loading and activating are set a frame apart, and the state is entered another frame later.
    // Input comes last, so a load cancelled at one of these waits never turns it on.
    co_await levelService->LoadLevelAsync();
    co_await NextFrame();
    levelService->ActivateLevel();
    co_await NextFrame();
    SequencerState::OnEnter(data);
    Flow::Hub()->Input()->ChangeInputState(true);
}

void GameSequencerState::OnExit(const StateTransitionData& data) {
    LoadingSequencerState::OnExit(data);
    // Runs even if the load was cancelled before input was turned on.
    Flow::Hub()->Input()->ChangeInputState(false);
}

void MenuSequencerState::OnEnter(const StateTransitionData& data) {
    const auto statistics = Modules::General::Services::StatisticsManager();
    const int level = Flow::Hub()->PlayerDataService()->CurrentLevel();
    // The statistics follow the player's data, and are written only when the two numbers differ.
    if (statistics->CurrentLevelNumber() != level) statistics->SetCurrentLevelNumber(level);
    GameManager::Instance()->SetDefaultValues();
    // The level number and the default values are set even when the menu is skipped. Skipping
    // leaves out the base OnEnter, the load and the fade lock.
    if (ShouldSkipLobby()) return CloseState();
    LoadingSequencerState::OnEnter(data);
}

bool MenuSequencerState::ShouldSkipLobby() {
    const Ref<GameManager> game = GameManager::Instance();
    // Without a last state nothing has been left yet, so the menu is shown.
    if (!game->ShouldSkipLobby() || !game->SequencerListener()->LastState()) return false;
    const std::string& from = game->SequencerListener()->LastState()->StateAlias;
    // Coming from "win" gives a count of 0 and is not the roulette, so the menu is skipped. Coming
    // from "settings" gives 1, so it is shown. The roulette skips it only if a game was started.
    return std::ranges::count(aliases, from) == 0 && (from != FlowState::Roulette || game->WasGameStarted());
}

Task MenuSequencerState::Load(StateTransitionData data) {
    if (Services::DataHub::Instance()->Menu()->showLobby) {
        ShowLobby();
    } else {
        Flow::Hub()->LevelService()->LoadLevel(Flow::Hub()->LevelService()->CurrentGlobalLevelIndex());
    }
    co_await NextFrame();
    SequencerState::OnEnter(data);
    // Keeps the fade locked for one more frame after the state has been entered.
    co_await NextFrame();
}

void MenuSequencerState::ShowLobby() {
    // The lobby is created on first use, then kept and only switched on and off. It is initialized
    // and themed anew on each showing, since the current level may have changed.
    if (!_lobby) {
        const auto lobbyTemplate = Assets().LoadTemplate<Services::Lobby>(lobbyTemplatePath);
        if (!lobbyTemplate) throw ContentError(std::string("There is no lobby at ") + lobbyTemplatePath);
        _lobby = Instantiate(lobbyTemplate, GameManager::Instance()->GameRoot());
    }
    _lobby->GetObject()->SetActive(true);
    _lobby->Initialize(Services::PlumberSkinType::None);
    Flow::Hub()->GameEventService()->ThemeEvents().SetTheme(
        Flow::Hub()->LevelService()->CurrentReferenceLevel()->ThemeType);
}

void MenuSequencerState::OnExit(const StateTransitionData& data) {
    // Only on the way into gameplay does the active level survive the menu.
    if (!data.ToState.As<GameSequencerState>()) Flow::Hub()->LevelService()->DisposeActiveLevel();
    // There is no lobby if the menu was skipped so far, or stood in front of a level.
    if (_lobby) _lobby->GetObject()->SetActive(false);
    LoadingSequencerState::OnExit(data);
}

}  // namespace Kestro::Gui
