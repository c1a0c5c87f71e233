/*
 * Presents the outcome of a finished segment and moves the player on from it. Show stores the
 * result, frames the scene, hooks the buttons and queues delayed steps, which read the stored
 * result when they run. The buttons and the rewarded video lead to Replay or to LeaveSegment, and
 * both run as callbacks of a fade. Camera, skip and reset signals go out through
 * Flow::LevelEvents. OnDeactivated undoes what one showing set up, so the next Show does not
 * inherit its timers, sounds or listeners.
 */
#include "app_flow/level_screens/segment_result_screen.h"

#include "advertising/buttons/no_thanks_reward_video_button.h"
#include "advertising/game/advertising_data.h"
#include "app_flow/flow_services.h"
#include "app_flow/level_screens/in_game_screen.h"
#include "app_flow/level_screens/labels_handler.h"
#include "app_flow/level_screens/level_result_settings.h"
#include "app_flow/navigation/flow_aliases.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/scheduler/scheduler.h"
#include "game_services/boot/game_manager.h"
#include "game_services/levels/level.h"
#include "level_world/objects/stars_handler.h"
#include "level_world/widgets/masks_handler.h"
#include "puzzle/segments/level_segment_base.h"
#include "puzzle/segments/markers.h"
#include "ui/core/ui_manager.h"
#include "ui/flow/flow_sequencer.h"
#include "ui/widgets/dynamic/dynamic_elements_sequence.h"

namespace Kestro::Gui {

using namespace Drennick::Pipes;
using Modules::General::AdActionResultType;
using Modules::General::Scheduler;

namespace {

constexpr const char* skipPlacement = "segment_skip";

// How far above the plumber's feet, and above the room's marker, the camera looks.
constexpr float plumberHeightOffset = 3.1f;
constexpr float roomHeightOffset = 3.4f;

// Both delays count in seconds from Show. On a loss the effect comes at 0.6 and the buttons at
// 2.4, which leaves the effect about 1.8 seconds before the choices appear.
constexpr float effectDelay = 0.6f;
constexpr float loseButtonsDelay = 2.4f;

// A roomless segment, or a Gas, Pig or Lab level, yields None and everything else the segment's
// final liquid. None is still passed to the effect lookup, so it does not by itself suppress the
// effect.
LiquidType LossEffectLiquid(const Ref<LevelSegmentBase>& segment) {
    using enum LevelContentType;
    const LevelContentType kind = segment->GetLevel()->Reference()->LevelSpecialType;
    if (segment->IsRoomless() || kind == Gas || kind == Pig || kind == Lab) return LiquidType::None;
    return FinalLiquidOf(segment);
}

// Null entries are skipped, so an authored list may have empty slots.
void SetAllActive(const std::vector<Ref<SceneObject>>& objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(isActive);
    }
}

}  // namespace

void SegmentResultScreen::Show(const Ref<InGameScreen>& inGameScreen, const SegmentFinishInfo& finishInfo,
                               const Segment& segment) {
    _gameScreen = inGameScreen;
    _segmentFinishInfo = finishInfo;
    GetObject()->SetActive(true);
    // ContinueButton_OnClick turns this button off, so a screen that is shown again has to turn it
    // back on.
    continueButton->SetInteractable(true);
    labelsHandler->HideLabel();
    starsHandler->GetObject()->SetActive(false);

    FrameScene(segment);
    // The segment is captured by value because the parameter is a reference that may be gone when
    // the step runs.
    After(effectDelay, [this, segment] { ShowEffect(segment, _segmentFinishInfo.IsWin); });
    HookButtons();
    sequence->PlayShowTransition(false);
    UpdateState(segment);
}

void SegmentResultScreen::OnDeactivated() {
    // Pending steps go first, otherwise the buttons or the effect could still turn up after the
    // screen has closed.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    // The exchange leaves an empty handle, so a second deactivation finds nothing to stop. The
    // effect below is released in the same way.
    if (_fireworksSound) Flow::Hub()->Sounds()->Stop(std::exchange(_fireworksSound, {}));
    if (_resultEffect) Destroy(std::exchange(_resultEffect, nullptr));
    clicks.Clear();
    skipSegmentRewardButton->OnRewardedVideoButtonShow.RemoveAll(this);
    // The label's pulse loops without end and can be caught at any scale between 1 and 1.04. It is
    // killed before the scale is reset, since a running tween would overwrite the reset.
    Tween::KillByOwner(labelsHandler);
    labelsHandler->GetTransform()->SetLocalScale(Vector3(1));
    UiScreen::OnDeactivated();
}

void SegmentResultScreen::After(float seconds, std::function<void()> step) {
    // The screen itself is the scheduler target, which is the key that OnDeactivated uses to
    // cancel the steps.
    Scheduler::Instance()->CallMethodWithDelay(this, {this, std::move(step)}, seconds);
}

void SegmentResultScreen::FrameScene(const Segment& segment) {
    const Ref<RoomMarker> room = segment->GetComponentInChildren<RoomMarker>();
    // Without a room marker the camera falls back to the plumber, and that is why the branches
    // below may read the room unchecked. A plumber at height 2 gives a target at height 5.1, and a
    // marker at height 2 gives 5.4.
    const bool isOnPlumber = segment->CanApplyPlumberZoom() || !room;
    const Vector3 target = isOnPlumber ? segment->PlumberTransform()->Position() + Axis::up * plumberHeightOffset
                                       : room->GetTransform()->Position() + Axis::up * roomHeightOffset;
    const float orthoSize = isOnPlumber ? RoomMarker::DefaultOrthoSize() : room->OrthoSize();
    Flow::LevelEvents().PlayCompleteSegmentAnimation(target, orthoSize * AspectCorrection());
    // The mask is chosen apart from the camera: a segment with a room keeps its own room type even
    // when the camera is on the plumber.
    masksHandler->SetWindowInfo(segment->IsRoomless() || !room ? RoomMarker::RoomType::Small : room->GetRoomType());
}

// The standard resolution stands in when no parent carries a scaler.
float SegmentResultScreen::AspectCorrection() const {
    const Ref<CanvasScaler> scaler = GetComponentInParent<CanvasScaler>();
    const Vector2 reference = scaler ? scaler->ReferenceResolution() : CanvasScaler::standardResolution;
    return CanvasScaler::WidthFit(reference);
}

void SegmentResultScreen::HookButtons() {
    clicks.Add(restartButton, {this, &SegmentResultScreen::RestartButton_OnClick});
    clicks.Add(continueButton, {this, &SegmentResultScreen::ContinueButton_OnClick});
    skipSegmentRewardButton->Initialize(skipPlacement);
    // Registered under this screen so that OnDeactivated can remove it. Results other than Success
    // leave the screen as it is.
    skipSegmentRewardButton->OnRewardedVideoButtonShow.Add(this, [this](const auto&, AdActionResultType result) {
        if (result != AdActionResultType::Success) return;
        // The skip has to be signalled before the segment is left, because LeaveSegment resets and
        // finishes it.
        Flow::LevelEvents().SkipSegment();
        LaunchNextSegmentOrExit();
    });
}

void SegmentResultScreen::UpdateState(const Segment& segment) {
    const bool isWin = _segmentFinishInfo.IsWin;
    SetAllActive(winObjects, isWin);
    SetAllActive(loseObjects, !isWin);
    // Both sets of buttons stay hidden until ShowButtons picks one of them.
    SetAllActive({buttonsWinRoot, buttonsLoseRoot}, false);
    if (isWin) {
        labelsHandler->ShowLabel(true, segment);
    } else {
        starsHandler->GetObject()->SetActive(true);
    }
    After(isWin ? 0 : loseButtonsDelay, [this] { ShowButtons(); });
}

void SegmentResultScreen::ShowButtons() {
    // With no-fail turned on, a lost segment offers the winning buttons too, although the objects
    // for a loss stay visible.
    const bool mayContinue = _segmentFinishInfo.IsWin || Services::GameManager::Instance()->IsNoFailTurnedOn();
    buttonsWinRoot->SetActive(mayContinue);
    buttonsLoseRoot->SetActive(!mayContinue);
    const Ref<Transform> buttonsParent = buttonsWinRoot->GetTransform()->Parent();
    buttonsParent->GetComponent<Modules::UiKit::DynamicElementsSequence>()->PlayShowTransition(false);

    if (!_segmentFinishInfo.IsWin) return starsHandler->SetStars(_segmentFinishInfo.StarsCount);
    // Swells to 1.04 and back, 0.8 seconds each way, after a wait of 1.3 seconds. The label
    // handler owns the tween, and OnDeactivated kills it by that owner.
    Tween::Scale(labelsHandler, labelsHandler->GetTransform(), 1.04f, 0.8f)
        .SetDelay(1.3f)
        .SetEase(Ease::InOutSine)
        .SetLoops(-1, LoopType::Yoyo);
}

void SegmentResultScreen::ShowEffect(const Segment& segment, bool isWin) {
    const LiquidType liquid = isWin ? LiquidType::Water : LossEffectLiquid(segment);
    const Ref<SceneObject> effect = Flow::Hub()->AssetServices()->VFXService()->LoadSegemntScreenEffect(liquid);
    // Without an effect the method ends here, so the sound and the vibration are left out as well.
    if (!effect) return;
    _resultEffect = Instantiate(effect, spawnPoint);
    if (!isWin) return Flow::PlaySound("lose");
    // These delays start when the effect does, so after Show the fireworks are heard at about 1.0
    // second and the vibration is felt at about 1.6.
    After(0.4f, [this] { _fireworksSound = Flow::Hub()->Sounds()->Play("fireworks_loop"); });
    After(1, [] { Flow::Vibrate(Flow::HapticType::MediumImpact); });
}

void SegmentResultScreen::ContinueButton_OnClick() {
    skipSegmentRewardButton->Cancel();
    Flow::Vibrate(Flow::HapticType::MediumImpact);
    // Blocks a second click during the fade, which would otherwise ask to leave the segment twice.
    continueButton->SetInteractable(false);
    Flow::Vibrate(Flow::HapticType::MediumImpact);
    LaunchNextSegmentOrExit();
}

void SegmentResultScreen::RestartButton_OnClick() {
    skipSegmentRewardButton->Cancel();
    // Handed to the interstitial as its callback, so the fade waits for the ad step. The fade's
    // second callback lets the game screen's buttons respond again.
    const auto replayBehindFade = [this] {
        Flow::BehindFade({this, &SegmentResultScreen::Replay},
                         {this, [this] { _gameScreen->Buttons().CanInteract = true; }});
    };
    Flow::ShowInterstitial(Modules::Advertising::CustomAdPlacementType::AfterFail, {this, replayBehindFade});
}

void SegmentResultScreen::Replay() {
    Flow::LevelEvents().ResetSegment();
    Flow::LevelEvents().RestartLevel();
    Flow::Hub()->LevelService()->RestartLevel();
    _gameScreen->Buttons().Dispose();
    _gameScreen->ShowLevelScreen();
}

void SegmentResultScreen::LaunchNextSegmentOrExit() {
    Flow::BehindFade({this, &SegmentResultScreen::LeaveSegment});
}

void SegmentResultScreen::LeaveSegment() {
    Flow::LevelEvents().ResetSegment();
    _gameScreen->Buttons().Dispose();
    // An empty result means that the level has more to play, so it is activated again and the
    // level screen returns. A filled one means that the level is over.
    const std::optional<LevelFinishInfo> levelResult = Flow::ActiveLevel()->FinishSegment();
    if (!levelResult) {
        Flow::Hub()->LevelService()->ActivateLevel();
        return _gameScreen->ShowLevelScreen();
    }
    // The Win state must hold its settings before the Hide below, because hiding the game screen
    // is what closes the gameplay state.
    Flow::Sequencer()->GetState(FlowState::Win)->Settings =
        std::make_shared<LevelResultSettings>(Flow::Sequencer(), _gameScreen, *levelResult);
    // The gameplay state closes as its screen starts to hide.
    GetUiManager()->Hide(Modules::UiKit::UiScreenType::Ingame, "");
}

}  // namespace Kestro::Gui
