/*
 * Boots the game in stages: creation shows the loader and finds the shared objects, start runs the
 * service queue, and the queue's completion sets up statistics, analytics, the first visit's coins
 * and the screen flow. Code that needs the queued services belongs in OnServicesInitialized or
 * later. The same object turns background changes into suspend events, and keeps the time of the
 * last change in the player prefs so that the interval can span two runs.
 */
#include "game_services/boot/game_manager.h"

#include "advertising/manager/advertising_manager.h"
#include "analytics/senders/analytics_sender.h"
#include "app_flow/menu/level_popup_controller.h"
#include "app_flow/navigation/custom_flow_kit_builder.h"
#include "app_flow/navigation/flow_aliases.h"
#include "app_flow/navigation/sequencer_listener.h"
#include "engine/render/camera.h"
#include "framework/native/zo_application_state_register.h"
#include "framework/persistence/custom_player_prefs.h"
#include "framework/services.h"
#include "game_services/app/play_time_service.h"
#include "game_services/boot/external_plugins_services_initialization.h"
#include "game_services/data/data_hub.h"
#include "game_services/notifications/notifications_controller.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/camera_tweener.h"
#include "rewards/shop/shop_data.h"
#include "ui/core/ui_manager.h"
#include "ui/screens/loader_screen.h"

namespace Kestro::Services {

using General::CustomPlayerPrefs;

namespace {

// Rewritten at each background change and at each start, so the interval runs from the latest of
// them.
constexpr const char* lastBackgroundStateChangeTimeKey = "last_background_state_change_time";
constexpr const char* firstLaunchCompleteKey = "first_launch_complete";

Ref<IGameEventService> Events() {
    return ServicesHub::Instance()->GameEventService();
}

// The coroutine holds the callback by value, so it outlives the caller's own copy.
Task CallAtEndOfFrame(Callback<> callback) {
    co_await EndOfFrame();
    callback();
}

}  // namespace

// The engine has one pointer, runs at 60 frames a second and always logs, so none of these needs setting up here.
void GameManager::OnCreated() {
    SingletonBehaviour::OnCreated();
    // Shown first, so that it covers the screen while the services start.
    loaderScreen->Show();
    servicesHub = ServicesHub::Instance();
    cameraTweener = FindObjectOfType<Drennick::CameraTweener>();
    Runtime::Current().Quitting.Add(this, [] { Events()->GameStateEvents().RequestGameUnload(); });
    SaveInstance();
}

void GameManager::OnStarted() {
    General::ZoApplicationStateRegister::OnApplicationEnteredBackground().Add(
        this, &GameManager::ZoApplicationStateRegister_OnApplicationEnteredBackground);
    servicesInitialization->Initialize({this, &GameManager::OnServicesInitialized});
}

void GameManager::OnDestroyed() {
    compositeDisposable.Dispose();
    Retire();
    SingletonBehaviour::OnDestroyed();
}

// The order counts: the level service is initialised before the flow starts, and the analytics
// sender before StartGame, which sends technical events.
void GameManager::OnServicesInitialized() {
    notificationsController = std::make_shared<NotificationsController>();
    notificationsController->Initialize();
    servicesHub->LevelService()->Initialize();
    const auto statistics = General::Services::StatisticsManager();
    statistics->SetCurrentLevelNumber(servicesHub->PlayerDataService()->CurrentLevel());
    // The statistics' key count, which decides the chest room, only mirrors the balance: a damaged store may have
    // parted them, and a player without keys would then be sent round the room for good.
    statistics->SetCurrentKeysCount(servicesHub->CurrencyService()->GetKeys());
    // Waits frame by frame until a screen is active, so it can be started ahead of the flow, and
    // the loader stays up as long as there is no screen.
    Run(HideLoaderOnFirstScreen());
    Modules::Advertising::AdvertisingManager::Instance()->CreateInactivityTimer();
    analyticsSender->Init();
    StartGame();
    StartFlow();
    // The start is reported as a return to the foreground, with the time since the last change in
    // an earlier run as its interval.
    CheckSuspendEvent(false, true);
    compositeDisposable.Add(std::make_shared<Gui::LevelPopupController>(
        servicesHub->LevelService(), servicesHub->PlayerDataService(), DataHub::Instance()->Levels()));
}

// The loader lifts only once the flow's first screen has been drawn behind it, so that the level that a first launch
// goes straight into is loaded, and the menu's letters and pictures are made, while it still covers the screen.
Task GameManager::HideLoaderOnFirstScreen() {
    const Ref<Modules::UiKit::UiScreenManager> screens = Modules::UiKit::UiManager::Instance()->ScreenManager();
    while (!screens->ActiveItem()) co_await NextFrame();
    co_await EndOfFrame();
    loaderScreen->Hide();
}

void GameManager::StartGame() {
    Events()->TechnicalEvents().Send("01_start_game");
    RequestTechData();

    const Ref<IPlayerDataService> playerData = servicesHub->PlayerDataService();
    // The flag has to be read before it is cleared below. With an InitCoinsCount of 100, the first
    // visit earns 100, while later runs get 0 and skip the block.
    const int initCoinsCount = playerData->IsFirstVisit() ? DataHub::Instance()->Shop()->InitCoinsCount() : 0;
    if (initCoinsCount > 0) {
        servicesHub->CurrencyService()->EarnMoney(initCoinsCount, "new_user", "new_user");
        servicesHub->MusicManager()->SetMusic(MusicState::None);
    }
    playerData->SetIsFirstVisit(false);
}

void GameManager::RequestTechData() {
    // The stored flag lets the request through once; later runs return here.
    if (CustomPlayerPrefs::HasKey(firstLaunchCompleteKey)) return;
    Events()->TechnicalEvents().RequestTechnicalData();
    CustomPlayerPrefs::SetBool(firstLaunchCompleteKey, true);
}

// The sequencer is built and its listener created before the first state is set, so that both are
// ready for that change.
void GameManager::StartFlow() {
    sequencer = std::make_shared<Modules::UiKit::FlowSequencer>();
    Gui::CustomFlowKitBuilder::BuildHalvorin(Sequencer());
    sequencerListener = std::make_shared<Gui::SequencerListener>(Sequencer());
    sequencer->SetState(Gui::FlowState::RunsCounter);
}

Ref<Modules::UiKit::ISequencer> GameManager::Sequencer() const {
    // Null until StartFlow has run. Ownership stays with the shared pointer.
    return sequencer.get();
}

void GameManager::ZoApplicationStateRegister_OnApplicationEnteredBackground(bool isEnteredBackground) {
    CheckSuspendEvent(isEnteredBackground, false);
}

void GameManager::CheckSuspendEvent(bool isEnteredBackground, bool isStart) {
    isStartApplication = isStart;
    const DateTime now = DateTime::Now();
    // With no stored time the default is now, which gives zero; a clock that was set back would
    // give a negative span, which is raised to zero. Background at 12:00 and return at 12:05 give
    // five minutes.
    const TimeSpan interval =
        std::max(now - CustomPlayerPrefs::GetDateTime(lastBackgroundStateChangeTimeKey, now), TimeSpan());
    // Captures by value, since it may run after this method has returned.
    const auto report = [=] { Events()->GameStateEvents().RequestGameSuspend(isEnteredBackground, isStart, interval); };
    // Going to the background is reported at once, because the app may be suspended before the
    // frame ends. A return can wait for the end of the frame.
    if (isEnteredBackground) {
        report();
    } else {
        CallInNextFrame({this, report});
    }
    // Stored after the interval is taken; the other way round, the interval would come out as
    // zero.
    CustomPlayerPrefs::SetDateTime(lastBackgroundStateChangeTimeKey, now);
}

void GameManager::SetDefaultValues() {
    cameraTweener->SetBaseValues();
    gameCamera->GetObject()->SetActive(true);
}

void GameManager::CallInNextFrame(Callback<> callback) {
    Run(CallAtEndOfFrame(std::move(callback)));
}

// The values are read at the moment of the call, and the message's own parameters play no part.
Modules::Analytics::BoxedMap GameManager::GetGlobalParameters(const Ombrik::MessageParameters&) {
    return {{"soft_balance", servicesHub->CurrencyService()->GetMoney()},
            {"level_count", analyticsSender->GlobalLevelStartCount()},
            {"playtime", PlayTimeService::Instance()->PlaytimeSeconds()}};
}

}  // namespace Kestro::Services
