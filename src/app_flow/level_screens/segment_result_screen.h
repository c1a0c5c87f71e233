/*
 * Declares the screen that closes a segment. Show is the single public entry point and must be
 * called for each result, since it fills the runtime state that the private steps and click
 * handlers read later. The underscored members and the click listeners belong to one showing,
 * while the remaining fields are authored references that the code uses without assigning them.
 */
#pragma once

#include "framework/contracts/sound.h"
#include "puzzle/segments/levels/finish_info.h"
#include "ui/core/ui_base_item.h"
#include "ui/widgets/buttons/click_listeners.h"

namespace Drennick {
class MasksHandler;
class StarsHandler;
}  // namespace Drennick
namespace Drennick::Pipes {
class LevelSegmentBase;
}
namespace Modules::Advertising {
class NoThanksRewardVideoButton;
}
namespace Modules::UiKit {
class DynamicElementsSequence;
}

namespace Kestro::Gui {

class InGameScreen;
class LabelsHandler;

/// Frames the room when a segment has ended, and offers to go on, to restart or to skip. It is a child of the HUD.
class SegmentResultScreen : public Modules::UiKit::UiScreen {
public:
    using Segment = Ref<Drennick::Pipes::LevelSegmentBase>;

    // Needs an authored screen and a live segment, as neither is checked for null. The finish info
    // is copied, so the caller need not keep it.
    void Show(const Ref<InGameScreen>& inGameScreen, const Drennick::Pipes::SegmentFinishInfo& finishInfo,
              const Segment& segment);

private:
    void OnDeactivated() override;

    /// Dropped when the screen is deactivated.
    void After(float seconds, std::function<void()> step);
    void FrameScene(const Segment& segment);
    float AspectCorrection() const;
    void HookButtons();
    void UpdateState(const Segment& segment);
    void ShowButtons();
    void ShowEffect(const Segment& segment, bool isWin);

    void ContinueButton_OnClick();
    void RestartButton_OnClick();
    void Replay();
    void LaunchNextSegmentOrExit();
    void LeaveSegment();

    Ref<Modules::UiKit::DynamicElementsSequence> sequence;
    Ref<Drennick::MasksHandler> masksHandler;
    Ref<SceneObject> buttonsWinRoot;
    Ref<SceneObject> buttonsLoseRoot;
    Ref<Transform> spawnPoint;
    Ref<Button> continueButton;
    Ref<Button> restartButton;
    Ref<Modules::Advertising::NoThanksRewardVideoButton> skipSegmentRewardButton;
    Ref<LabelsHandler> labelsHandler;
    std::vector<Ref<SceneObject>> winObjects;
    std::vector<Ref<SceneObject>> loseObjects;
    Ref<Drennick::StarsHandler> starsHandler;

    // Set by Show and used by the replay and leave steps, so those cannot run before it.
    Ref<InGameScreen> _gameScreen;
    // The spawned instance, not the loaded asset. Null until the effect delay has passed, or when
    // no effect was found.
    Ref<SceneObject> _resultEffect;
    Modules::General::SoundHandle _fireworksSound;
    // Kept as a member because the delayed steps read it after Show has returned.
    Drennick::Pipes::SegmentFinishInfo _segmentFinishInfo;
    Modules::UiKit::ClickListeners clicks;

    // Runtime state is left off this list. A new authored field has to be added here as well as
    // declared above.
    AUTHORED_FIELDS(SegmentResultScreen, UiScreen, sequence, masksHandler, buttonsWinRoot, buttonsLoseRoot, spawnPoint,
                    continueButton, restartButton, skipSegmentRewardButton, labelsHandler, winObjects, loseObjects,
                    starsHandler);
};

}  // namespace Kestro::Gui
