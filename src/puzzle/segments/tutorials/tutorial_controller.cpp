/*
 * Shows a looping finger, with a caption for the drag tutorial, and hides both while the player is
 * busy. The Try and Play methods create the finger, get its two points from the calculator and
 * hand them to CreateAnimSequence. Pointer events then drive the pause: a press hides the
 * tutorial, a release starts a count in OnFrame, and once InactivityTimer has passed the animation
 * restarts from its beginning. StopTutorial removes what was created, and deactivation runs it
 * too.
 */
#include "puzzle/segments/tutorials/tutorial_controller.h"

#include "app_flow/menu/tutorial_announcer.h"
#include "engine/ui/graphics/image.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/input_service.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_screen_manager.h"

namespace Drennick::Pipes {

namespace {

constexpr const char* fingerPath = "Templates/Gui/Tutorial/TutorFinger";
constexpr const char* captionPath = "Templates/Gui/Tutorial/TutorAnnouncer";
constexpr const char* captionKey = "label_tutorial_drag_to_connect";

Ref<Transform> ActiveScreen() {
    const auto screen = Modules::UiKit::UiManager::Instance()->ScreenManager()->GetActiveScreen<Behaviour>();
    if (!screen) throw InvalidOperationError("The tutorial needs a screen to show on");
    return screen->GetTransform();
}

void PlaceAt(const Ref<Transform>& item, Vector3 overlayPosition) {
    // An item with a RectTransform is placed by its anchored position, others by local position.
    // CreateAnimSequence makes the same choice, so the movement starts from where the finger was
    // put.
    if (const auto rect = item.As<RectTransform>()) return rect->SetAnchoredPosition(Vector2(overlayPosition));
    item->SetLocalPosition(overlayPosition);
}

}  // namespace

bool TutorialController::TryPlayTutorial(const PipeList& pipes, const Ref<BaseConnector>& initialConnector) {
    CreateFinger();
    Vector3 start;
    Vector3 end;
    // The finger already exists here, so after a false result the caller must call StopTutorial to
    // remove it.
    if (!calculator.TryCalculatePathPoints(pipes, initialConnector, start, end)) return false;
    CreateCaption();
    CreateAnimSequence(start, end);
    return true;
}

void TutorialController::PlayMudTutorial() {
    CreateFinger();
    Vector3 start;
    Vector3 end;
    // Both transforms are authored fields and must be set before this is called; this tutorial has
    // no caption.
    calculator.CountPoints(fromPos->Position(), toPos->Position(), start, end);
    CreateAnimSequence(start, end);
}

void TutorialController::StopTutorial() {
    // The sequence is killed before the finger that it animates is destroyed. Clearing the two
    // references at the end lets this run again harmlessly, as it does when a stopped tutorial is
    // later deactivated.
    tutorialSequence.Kill();
    canCountTime = false;
    if (announcer) {
        announcer->Stop();
        Destroy(announcer->GetObject());
    }
    if (tutorialFinger) Destroy(tutorialFinger->GetObject());
    announcer = nullptr;
    tutorialFinger = nullptr;
}

void TutorialController::SetTutorialPausedState(bool isPaused) {
    if (tutorialFinger) tutorialFinger->GetObject()->SetActive(!isPaused);
    if (announcer) announcer->SetPauseState(isPaused);
    if (isPaused) return tutorialSequence.Rewind();
    tutorialSequence.Restart();
}

void TutorialController::OnActivated() {
    const auto input = ServicesHub::Instance()->Input();
    input->OnPointerDown.Add(this, &TutorialController::OnPointerDown);
    input->OnPointerUp.Add(this, &TutorialController::OnPointerUp);
}

// Activating again restores the subscriptions but not the finger; a new tutorial has to be played
// for that.
void TutorialController::OnDeactivated() {
    StopTutorial();
    const auto input = ServicesHub::Instance()->Input();
    input->OnPointerDown.Remove(this, &TutorialController::OnPointerDown);
    input->OnPointerUp.Remove(this, &TutorialController::OnPointerUp);
}

void TutorialController::OnFrame() {
    if (!canCountTime) return;
    currentInactivityTime += Time::Delta();
    if (currentInactivityTime < InactivityTimer) return;
    // Cleared so that the tutorial resumes once for each release, not on each later frame.
    canCountTime = false;
    SetTutorialPausedState(false);
}

void TutorialController::OnPointerDown(const PointerEvent&) {
    // A press during the wait cancels it. After a release at 10 seconds the finger would return at
    // about 14, but a press at 12 makes the next release count from 0.
    canCountTime = false;
    SetTutorialPausedState(true);
}

void TutorialController::OnPointerUp(const PointerEvent&) {
    currentInactivityTime = 0;
    canCountTime = true;
}

void TutorialController::CreateFinger() {
    const auto finger = Assets().LoadTemplate<Image>(fingerPath);
    if (!finger) throw ContentError(std::string("There is no tutorial finger at ") + fingerPath);
    tutorialFinger = Instantiate(finger, ActiveScreen());
}

// The caption is optional: without an active segment, a text root or a template the finger plays
// alone, whereas a missing finger template throws.
void TutorialController::CreateCaption() {
    const auto segment = ActiveSegment();
    if (!segment || !segment->TutorialTextRoot()) return;
    const auto caption = Assets().LoadTemplate<Kestro::Gui::TutorialAnnouncer>(captionPath);
    if (!caption) return;
    // The caption hangs beside the active screen, under the same parent, while the finger is a
    // child of the screen itself.
    announcer = Instantiate(caption, ActiveScreen()->Parent());
    PlaceAt(announcer->GetTransform(), TutorialCalculator::ToOverlay(segment->TutorialTextRoot()->Position()));
    announcer->Initialize(captionKey, 0, 65, 0.8f);
}

void TutorialController::CreateAnimSequence(Vector3 start, Vector3 end) {
    const Ref<Transform> finger = tutorialFinger->GetTransform();
    PlaceAt(finger, start);
    finger->SetLocalScale(Vector3(1.5f));
    tutorialFinger->SetAlpha(0);
    tutorialSequence = Tween::NewSequence(this);
    // Scaling and fading in run together, and the move waits for the longer of them. One pass
    // takes 0.5 + 1.2 + 0.3 = 2 seconds, and the loop count of -1 repeats it until it is stopped.
    tutorialSequence.Append(Tween::Scale(this, finger, 1, 0.4f).SetEase(Ease::OutQuad))
        .Join(Tween::Fade(this, tutorialFinger, 1, 0.5f));
    if (const auto rect = finger.As<RectTransform>()) {
        tutorialSequence.Append(Tween::AnchoredPosition(this, rect, Vector2(end), 1.2f));
    } else {
        tutorialSequence.Append(Tween::LocalPosition(this, finger, end, 1.2f));
    }
    tutorialSequence.Append(Tween::Fade(this, tutorialFinger, 0, 0.3f)).SetLoops(-1);
}

}  // namespace Drennick::Pipes
