/*
 * Shows a tap hint as a hand that swells and shrinks, with a caption near the active screen. Show
 * starts a beat, and each finished beat starts the next until Dismiss takes that link away and
 * fades the hand. The hand belongs to the caller and is only switched on and off, while the
 * caption is created and destroyed here. RemoveCaption can be called alone, for an owner that is
 * being switched off.
 */
#include "puzzle/valves_pins/tap_hint.h"

#include "app_flow/menu/tutorial_announcer.h"
#include "engine/render/renderer.h"
#include "framework/services.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"
#include "puzzle/segments/tutorials/tutorial_calculator.h"
#include "ui/core/ui_manager.h"

namespace Drennick::Pipes {
namespace {

constexpr const char* captionPath = "Templates/Gui/Tutorial/TutorAnnouncer";
constexpr float captionFontSize = 65;
constexpr float fadeTime = 0.2f;
constexpr PropertyId colorId{"_Color"};

/// The hand is drawn see-through by the alpha of its colour.
void SetHandAlpha(const Ref<SceneObject>& hand, float alpha) {
    for (const Ref<Renderer>& renderer : hand->GetComponentsInChildren<Renderer>(true)) {
        // The whole colour is written, so the hand becomes white whatever tint was set here
        // before.
        renderer->Properties().SetColor(colorId, Color(1, 1, 1, alpha));
    }
}

Ref<Transform> CaptionParent() {
    const Ref<Modules::UiKit::IUiManager> ui = Modules::General::Services::GetService<Modules::UiKit::IUiManager>();
    if (!ui || !ui->ScreenManager()) return nullptr;
    const Ref<Behaviour> screen = ui->ScreenManager()->GetActiveScreen<Behaviour>();
    return screen ? screen->GetTransform()->Parent() : nullptr;
}

}  // namespace

void TapHint::Show(const Owner& owner, const Ref<SceneObject>& tapHand, const std::string& textKey, float duration,
                   float bounceSize) {
    if (!tapHand) return;
    if (sequence) {
        sequence.Kill();
        // Restored before the scale is read again below. If a hand of scale 1 were caught at 1.1,
        // that would become its resting size, and a bounce of 1.2 would swell it to 1.32.
        hand->GetTransform()->SetLocalScale(initScale);
    }
    hand = tapHand;
    Tween::KillByTarget(hand->GetTransform());
    Tween::KillByTarget(hand);  // a fade that is still running
    hand->SetActive(true);
    SetHandAlpha(hand, 1);
    initScale = hand->GetTransform()->LocalScale();
    Beat(owner, initScale * bounceSize, duration);
    ShowCaption(textKey, duration);
}

/// One swell of the hand; each starts the next, so that `Dismiss` can let the present one end.
void TapHint::Beat(const Owner& owner, Vector3 swollen, float duration) {
    const Ref<Transform> body = hand->GetTransform();
    sequence = Tween::NewSequence(owner);
    sequence.Append(Tween::Scale(owner, body, swollen, duration).SetEase(Ease::OutCubic))
        .Append(Tween::Scale(owner, body, initScale, duration).SetEase(Ease::InCubic))
        .OnComplete([this, owner, swollen, duration] {
            if (hand) Beat(owner, swollen, duration);
        });
}

void TapHint::Dismiss(const Owner& owner) {
    RemoveCaption();
    if (!sequence) return;
    // The present beat still runs to its end, which brings the hand back to its initial scale, but
    // no new one follows.
    sequence.OnComplete(nullptr);
    // The fade holds its own reference, so a later Show with another hand doesn't change which one
    // is faded and switched off.
    const Ref<SceneObject> faded = hand;
    Tween::Value(owner, 1.0f, 0.0f, fadeTime, [faded](float alpha) { SetHandAlpha(faded, alpha); })
        .DependOn(faded)
        .OnComplete([faded] { faded->SetActive(false); });
}

void TapHint::RemoveCaption() {
    if (!announcer) return;
    announcer->Stop();
    Destroy(announcer->GetObject());
    // Cleared so that a second call does nothing; Show, Dismiss and the owner's deactivation may
    // each come here.
    announcer = nullptr;
}

void TapHint::ShowCaption(const std::string& textKey, float bounceTime) {
    // The old caption goes first, even when the checks below then find no place, parent or
    // template for a new one.
    RemoveCaption();
    const Ref<LevelSegmentBase> segment = ActiveSegment();
    if (!segment || !segment->TutorialTextRoot()) return;
    const Ref<Transform> parent = CaptionParent();
    const auto caption = Assets().LoadTemplate<Kestro::Gui::TutorialAnnouncer>(captionPath);
    if (!parent || !caption) return;
    announcer = Instantiate(caption, parent);
    const Vector3 place = TutorialCalculator::ToOverlay(segment->TutorialTextRoot()->Position());
    // The overlay point is used as an anchored position under a rect transform, and as a plain
    // local position otherwise.
    if (const auto rect = announcer->GetTransform().As<RectTransform>()) {
        rect->SetAnchoredPosition(Vector2(place));
    } else {
        announcer->GetTransform()->SetLocalPosition(place);
    }
    announcer->Initialize(textKey, 0, captionFontSize, bounceTime);
}

}  // namespace Drennick::Pipes
