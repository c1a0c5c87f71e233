/*
 * Shows a finger that repeats a swipe, with a caption, over the active screen, and hides both
 * while the player is touching. TryPlayTutorial creates the two and starts the loop. A pointer
 * press hides them and stops the inactivity clock, a release starts the clock from zero, and
 * OnFrame brings them back once it reaches InactivityTimer. Deactivation unsubscribes from the
 * input and destroys what was created.
 */
#include "level_world/sand_liquid/sand_tutorial.h"

#include "app_flow/menu/tutorial_announcer.h"
#include "engine/ui/graphics/image.h"
#include "framework/services.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/input_service.h"
#include "puzzle/segments/tutorials/tutorial_calculator.h"
#include "ui/core/ui_manager.h"
#include "ui/core/ui_screen_manager.h"

namespace Drennick {

using Kestro::Services::ServicesHub;

namespace {

constexpr const char* fingerPath = "Templates/Gui/Tutorial/TutorFinger";
constexpr const char* captionPath = "Templates/Gui/Tutorial/TutorAnnouncer";
constexpr const char* captionKey = "label_tutorial_drag_to_dig";

// Null when there is no UI manager or no active screen.
Ref<Transform> OverlayRoot() {
    const auto ui = Modules::General::Services::GetService<Modules::UiKit::IUiManager>();
    const auto screen = ui ? ui->ScreenManager()->GetActiveScreen<Modules::UiKit::UiScreen>() : nullptr;
    return screen ? screen->GetTransform() : nullptr;
}

}  // namespace

void SandTutorial::OnActivated() {
    const auto input = ServicesHub::Instance()->Input();
    input->OnPointerDown.Add(this, &SandTutorial::OnPointerDown);
    input->OnPointerUp.Add(this, &SandTutorial::OnPointerUp);
}

void SandTutorial::OnDeactivated() {
    const auto input = ServicesHub::Instance()->Input();
    input->OnPointerDown.Remove(this, &SandTutorial::OnPointerDown);
    input->OnPointerUp.Remove(this, &SandTutorial::OnPointerUp);
    StopTutorial();
}

bool SandTutorial::TryPlayTutorial(Vector3 startPoint, Vector3 endPoint) {
    const Ref<Transform> root = OverlayRoot();
    const auto finger = Assets().LoadTemplate(fingerPath);
    const auto caption = Assets().LoadTemplate(captionPath);
    // A template that fails to load is skipped, and the methods below test the finger and the
    // caption separately, so either can work without the other.
    if (finger) tutorialFinger = Instantiate(finger, root)->GetComponentInChildren<Image>(true);
    if (caption) announcer = Instantiate(caption, root)->GetComponentInChildren<Kestro::Gui::TutorialAnnouncer>(true);
    CreateAnimSequence(Pipes::TutorialCalculator::ToOverlay(startPoint),
                       Pipes::TutorialCalculator::ToOverlay(endPoint));
    _tutorialStarted = true;
    return true;
}

void SandTutorial::CreateAnimSequence(Vector3 start, Vector3 end) {
    if (announcer) {
        // Far along the swipe's direction, but across the middle of the screen like every other caption.
        const Vector3 along = start + 9.3f * (end - start);
        // Only x is forced to the middle. With a start y of 100 and an end y of 80, y becomes 100
        // - 9.3 * 20 = -86.
        announcer->GetTransform()->SetLocalPosition({0, along.y, along.z});
        announcer->Initialize(captionKey, 0, 90, 0.8f);
    }
    if (!tutorialFinger) return;
    const Ref<Transform> finger = tutorialFinger->GetTransform();
    finger->SetLocalPosition(start);
    finger->SetLocalScale(Vector3(1.5f));
    tutorialFinger->SetAlpha(0);

    const Ref<SceneObject> owner = GetObject();
    tutorialSequence = Tween::NewSequence(owner);
    // One round lasts 2.4 s: shrinking from 1.5 to 1 while fading in takes 0.4, the swipe 1.2,
    // fading out 0.3 and the pause 0.5.
    tutorialSequence.Append(Tween::Scale(owner, finger, 1.0f, 0.4f).SetEase(Ease::OutQuad))
        .Join(Tween::Fade(owner, tutorialFinger, 1.0f, 0.4f))
        .Append(Tween::LocalPosition(owner, finger, end, 1.2f))
        .Append(Tween::Fade(owner, tutorialFinger, 0.0f, 0.3f))
        .AppendInterval(0.5f);
    tutorialSequence.SetLoops(-1);
}

void SandTutorial::StopTutorial() {
    // The tweens act on the finger, so they are killed before it is destroyed. The member is
    // emptied first, which leaves a repeated call with only an empty sequence.
    std::exchange(tutorialSequence, {}).Kill();
    if (announcer) {
        announcer->Stop();
        Destroy(announcer->GetObject());
    }
    if (tutorialFinger) Destroy(tutorialFinger->GetObject());
}

void SandTutorial::SetTutorialPausedState(bool isPaused) {
    // Pointer events arrive from activation on, which can be before there is anything to pause.
    if (!_tutorialStarted) return;
    if (isPaused) {
        // Going back to the beginning makes the next showing start with a whole swipe.
        tutorialSequence.Rewind();
    } else {
        tutorialSequence.Play();
    }
    if (tutorialFinger) tutorialFinger->GetObject()->SetActive(!isPaused);
    if (announcer) announcer->SetPauseState(isPaused);
}

void SandTutorial::OnPointerDown(const PointerEvent&) {
    // Holding the pointer down does not count as inactivity, however long it lasts.
    canCountTime = false;
    SetTutorialPausedState(true);
}

void SandTutorial::OnPointerUp(const PointerEvent&) {
    currentInactivityTime = 0;
    canCountTime = true;
}

void SandTutorial::OnFrame() {
    if (!canCountTime) return;
    currentInactivityTime += Time::Delta();
    if (currentInactivityTime < InactivityTimer) return;
    // Stops the clock until the next release, so the tutorial is resumed once and not again in
    // each later frame.
    canCountTime = false;
    SetTutorialPausedState(false);
}

}  // namespace Drennick
