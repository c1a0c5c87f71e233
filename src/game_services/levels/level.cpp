/*
 * Runs one level as a row of segments, one alive at a time. ActivateLevelSegment creates the
 * current segment, after a possible ad, and starts it; the segment's OnComplete leads to
 * CompleteSegment, which reports the outcome and, after a delay, tells the game screen.
 * FinishSegment then moves on to the next index or closes the level. The methods share
 * currentSegmentIndex, activeSegment and loadRequest, and Initialize has to run before them.
 */
#include "game_services/levels/level.h"

#include "advertising/game/advertising_data.h"
#include "app_flow/level_screens/in_game_screen.h"
#include "framework/contracts/advertising.h"
#include "framework/scheduler/scheduler.h"
#include "game_services/boot/game_manager.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/level_camera_handler.h"
#include "game_services/levels/level_mistakes_controller.h"
#include "game_services/services_hub.h"
#include "game_services/themes/themes_data.h"
#include "level_world/input_camera/input_service.h"
#include "level_world/objects/level_collectibles_handler.h"
#include "puzzle/segments/level_segment_base.h"
#include "puzzle/segments/levels/finish_info.h"
#include "puzzle/segments/levels/levels_data.h"
#include "ui/core/ui_manager.h"

namespace Kestro::Services {

using Drennick::Pipes::LevelFinishInfo;
using Drennick::Pipes::SegmentFinishInfo;
using Modules::Analytics::LevelResult;
using Modules::Analytics::SegmentResult;

namespace {

LevelEvents& Events() {
    return ServicesHub::Instance()->GameEventService()->LevelEvents();
}

}  // namespace

void Level::Initialize(std::shared_ptr<Drennick::Pipes::ReferenceLevel> referenceLevel) {
    reference = std::move(referenceLevel);
    collectiblesHandler = std::make_shared<Drennick::LevelCollectiblesHandler>();
}

TaskOf<Ref<Level::Segment>> Level::LoadLevelSegmentAsync() {
    // Repeated calls share one request. InstantiateSegment takes it, so the next call after that
    // loads for the index of that moment.
    if (!loadRequest) loadRequest = Assets().LoadTemplateAsync<Segment>(CurrentSegmentPath());
    return *loadRequest;
}

void Level::ActivateLevelSegment() {
    // The exchange returns the old value, so StartLevel is raised on the first activation and not
    // again for later segments or after ResetSegments.
    if (!std::exchange(isLevelActive, true)) Events().StartLevel();
    if (activeSegment) return StartSegment();
    CreateLevelSegment({this, &Level::StartSegment});
}

void Level::CreateLevelSegment(Callback<> onCreated) {
    // The path is copied now, so the segment does not depend on the index at the time the ad ends.
    // The ad's result is ignored: the segment is created whatever it was.
    const auto create = [this, path = CurrentSegmentPath(), onCreated](General::AdActionResultType) {
        InstantiateSegment(path);
        onCreated();
    };
    General::Services::AdvertisingManager()->TryShowAdByModule(
        General::AdModule::Interstitial, Modules::Advertising::CustomAdPlacementType::BeforeSegment, {this, create});
}

void Level::InstantiateSegment(const std::string& path) {
    // Taken out even if unfinished, so that a request for this segment cannot be used for the next
    // one.
    const auto request = std::exchange(loadRequest, std::nullopt);
    // An early load is used only if it has completed; otherwise the template is loaded here. A
    // completed request without a template goes on to the throw below.
    segmentTemplate = request && request->IsCompleted() ? request->Result() : Assets().LoadTemplate<Segment>(path);
    if (!segmentTemplate) throw ContentError("There is no segment at " + path);

    activeSegment = Instantiate(segmentTemplate, GetTransform());
    collectiblesHandler->UpdateItemsOnLevel(activeSegment->GetObject());
    activeSegment->Initialize(this, segmentTemplate->Name());
    activeSegment->OnComplete.Add(this, &Level::CompleteSegment);
    levelCameraHandler = std::make_shared<LevelCameraHandler>(activeSegment);
    levelCameraHandler->ShowLevelPreview();
    SegmentChanged.Raise();
}

void Level::StartSegment() {
    ServicesHub::Instance()->Input()->ChangeInputState(true);
    activeSegment->Activate();
    // The flag is passed before it is set, so the first start sends false and later ones send
    // true.
    levelCameraHandler->ActivateLevelCamera({this, &Level::OnLevelCameraComplete}, wasPopupShown);
    wasPopupShown = true;
    SegmentActivated.Raise();
    Events().StartSegment();
}

void Level::OnLevelCameraComplete() {
    // The segment is tested first, so a camera move that ends after the segment is gone does not
    // use up the one showing of the tutorial.
    if (activeSegment && !std::exchange(wasTutorialShown, true)) activeSegment->UpdateTutorials();
}

void Level::CompleteSegment() {
    // Further completions of the same segment end here. DisposeActiveSegment clears the flag for
    // the next one.
    if (std::exchange(isSegmentComplete, true)) return;
    if (const auto screen = ActiveGameScreen()) screen->Buttons().CanInteract = false;
    if (completeTween) return;

    const auto levels = DataHub::Instance()->Levels();
    const float delay = activeSegment->IsRoomless() ? levels->SegmentResultDelay() : levels->RoomSegmentResultDelay();
    ServicesHub::Instance()->Input()->ChangeInputState(false);
    // Counted before FinishSegment is raised, so its listeners find the mistake already added.
    if (!IsSuccessCurrentSegment()) CountMistake();

    const SegmentFinishInfo info(IsSuccessCurrentSegment() ? SegmentResult::Complete : SegmentResult::Fail);
    Events().FinishSegment(info);
    completeTween = Tween::DelayedCall(this, delay, [this, info] {
                        // Cleared first, so that if the screen's reaction disposes of the segment,
                        // there is no running tween left to kill.
                        completeTween = {};
                        if (const auto screen = ActiveGameScreen()) screen->OnSegmentEnded(info, activeSegment);
                    }).SetId(DelayCompleteTweenId);
}

void Level::CountMistake() {
    // With no-fail on, the collectibles are kept but the mistake still counts.
    if (!GameManager::Instance()->IsNoFailTurnedOn()) collectiblesHandler->ResetCollectibles();
    ServicesHub::Instance()->LevelService()->LevelMistakes()->AddMistake();
}

std::optional<LevelFinishInfo> Level::FinishSegment() {
    // With 3 segments, index 0 gives 1 < 3 and the level goes on with index 1; index 2 gives 3 <
    // 3, which is false, and the level ends. An empty result therefore means that another segment
    // follows.
    if (currentSegmentIndex + 1 < SegmentCount()) {
        DisposeActiveSegment();
        ++currentSegmentIndex;
        return std::nullopt;
    }

    const LevelFinishInfo info(LevelResult::Complete);
    collectiblesHandler->EarnCollected();
    DisposeActiveSegment();
    // The index now equals SegmentCount(), so CurrentSegmentPath() would throw until ResetSegments
    // sets it back to 0.
    ++currentSegmentIndex;
    PlayerDataService()->SetWasFirstSegmentCompleted(true);

    const Ref<LevelService> levelService = ServicesHub::Instance()->LevelService();
    levelService->MarkLevelComplete();
    Events().ExitLevel(info);
    // Comes last because it may dispose of this very level; after it only the local info is used.
    levelService->DisposeActiveLevel();
    return info;
}

void Level::ResetSegments() {
    collectiblesHandler->ResetCollectibles();
    DisposeActiveSegment();
    currentSegmentIndex = 0;
}

void Level::DisposeActiveSegment() {
    // A result that is still on its way belongs to this segment, not to the next.
    std::exchange(completeTween, {}).Kill();
    if (!activeSegment) return;
    isSegmentComplete = false;
    activeSegment->DisposeSegment();
    activeSegment->GetObject()->SetActive(false);
    Destroy(activeSegment->GetObject());
    activeSegment = nullptr;
}

void Level::Dispose() {
    // The camera handler was built around the active segment, so it is disposed of while that
    // segment still exists.
    if (levelCameraHandler) levelCameraHandler->Dispose();
    DisposeActiveSegment();
    if (const auto handler = std::exchange(collectiblesHandler, nullptr)) handler->Dispose();
    // Removes calls still scheduled for this object, which would otherwise run on a disposed
    // level.
    General::Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
}

ThemeType Level::GetCurrentLevelThemeType() const {
    if (reference->IsSpecialLevelTheme) return reference->ThemeType;
    return DataHub::Instance()->ThemesData()->GetCurrentThemeType();
}

int Level::SegmentCount() const {
    return static_cast<int>(reference->SegmentPaths().size());
}

const std::string& Level::CurrentSegmentPath() const {
    return reference->SegmentPaths().at(static_cast<std::size_t>(currentSegmentIndex));
}

bool Level::IsSuccessCurrentSegment() const {
    // Needs an active segment, so ask before DisposeActiveSegment.
    return activeSegment->WasSegmentCompletedSuccessfully();
}

Drennick::Pipes::SpecialMechanicsType Level::SpecialMechanicType() const {
    return reference->SpecialMechanicsType;
}

Ref<Gui::InGameScreen> Level::ActiveGameScreen() {
    // Kept once found. While no such screen is active the result is null, and the next call
    // searches again.
    if (gameScreen) return gameScreen;
    return gameScreen = Modules::UiKit::UiManager::Instance()->ScreenManager()->GetActiveScreen<Gui::InGameScreen>();
}

Ref<IPlayerDataService> Level::PlayerDataService() {
    if (!playerDataService) playerDataService = ServicesHub::Instance()->PlayerDataService();
    return playerDataService;
}

}  // namespace Kestro::Services
