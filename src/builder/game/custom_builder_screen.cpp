/*
 * Runs the timing of the builder screen: what fades in when, how decor cells are dealt, and when
 * the teaching hand shows. Service events lead to delayed calls, which end in DealDecorCells and
 * then in the fade of the no-thanks button. The flag isFromBuilderState links the route from a
 * reveal with the one from a scroll request, so that the cells are not dealt twice. Delays and
 * fades belong to the screen and are killed on deactivation, and DisposeTutorial clears the hand,
 * its caption and their listeners.
 */
#include "builder/game/custom_builder_screen.h"

#include "app_flow/menu/tutorial_announcer.h"
#include "builder/screen/builder_variant_cell.h"
#include "builder/screen/decor_cell.h"
#include "builder/service/builder_service.h"
#include "builder/service/feedback.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/layout/layout_group.h"
#include "game_services/events/game_event_service.h"
#include "game_services/player/player_data_service.h"
#include "game_services/services_hub.h"

namespace Modules::UiKit::Builder {

using Kestro::Services::ServicesHub;

namespace {

using Self = CustomBuilderScreen;

constexpr std::size_t dealtCellsCount = 5;
constexpr float decorRequestDelay = 1;
constexpr float decorAnnouncerDelay = 1;
constexpr const char* announcerPath = "Templates/Gui/Tutorial/TutorAnnouncer";
// Multiplied by the screen height and divided by the canvas scale, this gives canvas units: 1104
// pixels at a scale of 0.5 make 300.
constexpr float announcerRise = 300.0f / 2208;  ///< Of the screen's height.
constexpr float announcerTextSize = 90;

/// What cannot be seen takes no touches either.
void SetAlpha(const Ref<Component>& faded, float alpha) {
    const Ref<CanvasGroup> group = faded->GetComponent<CanvasGroup>();
    group->SetAlpha(alpha);
    group->SetBlocksRaycasts(alpha > 0);
}

/// Shoots up, flickers back, and lands.
Curve FlashEase() {
    // Each pair is time and value: full size at 60% of the time, 0.85 at 80%, and full size again
    // at the end.
    return Curve({{0, 0}, {0.6f, 1}, {0.8f, 0.85f}, {1, 1}});
}

bool HaveDecorToUnlock() {
    return BuilderService::Service()->DecorService()->HaveAvailableToUnlock();
}

}  // namespace

void CustomBuilderScreen::OnActivated() {
    // The link is copied before the base activation, which may replace it. A different link
    // afterwards means another visit, and the flag from the old one no longer applies.
    const HubLink lastVisit = events;
    BuilderScreen::OnActivated();
    if (events != lastVisit) isFromBuilderState = false;
    noThanksButtonLabel->SetStringReference(isFromBuilderState ? continueKey : noThanksKey);
    SetAlpha(noThanksButton, 0);
    SetAlpha(decorRoot, 0);
    // A dealing cut short by deactivation never reaches the step that turns the layout back on.
    SetDecorLayoutEnabled(true);

    clicks.Add(noThanksButton, {this, &Self::CloseButton_OnClick});
    events->ItemUnlockPanelRequested.Add(this, &Self::OnItemUnlockPanelRequested);
    events->CloseButtonRequested.Add(this, &Self::BuilderService_CloseButtonRequested);
    events.Decor().DecorScrollRequest.Add(this, &Self::DecorEventsOnDecorScrollRequest);
    events->ItemUnlocked.Add(this, &Self::Builder_ItemUnlocked);
    events->DecorUnlocked.Add(this, &Self::Builder_DecorUnlocked);
}

void CustomBuilderScreen::OnDeactivated() {
    BuilderScreen::OnDeactivated();
    Tween::KillByOwner(this);
    SetAlpha(noThanksButton, 0);
    decorCellPreviewButtons.Clear();
    DisposeTutorial();
}

void CustomBuilderScreen::CloseButton_OnClick() {
    PlayLightImpact();
    events->ClickClose();
}

void CustomBuilderScreen::SendBuildEvent(const ItemUnlockInfo& info) {
    ServicesHub::Instance()->GameEventService()->BuilderEvents().Build(info.variantId, info.itemId, info.reason,
                                                                       info.price);
}

void CustomBuilderScreen::Builder_ItemUnlocked(const ItemUnlockInfo& info) {
    SendBuildEvent(info);
    // Only a built item uses up a free unlock; a decor unlock is just reported.
    BuilderService::Service()->RemoveFreeUnlock();
}

void CustomBuilderScreen::ShowContinueButton() {
    noThanksButtonLabel->SetStringReference(continueKey);
    // The flag tells a scroll request whose delay is still to run out that the decor is already
    // being shown from here.
    isFromBuilderState = true;
    events->ClickContinue();
    SetAlpha(decorRoot, 0);
    Tween::DelayedCall(this, fromBuilderToDecorDelay, [this] {
        // Asked again after the delay, so the answer is the current one and not that of the click.
        if (HaveDecorToUnlock()) ShowWithFadeDecor();
    });
}

void CustomBuilderScreen::DecorEventsOnDecorScrollRequest() {
    Tween::DelayedCall(this, decorRequestDelay, [this] {
        if (HaveDecorToUnlock() && !isFromBuilderState) ShowWithFadeDecor();
        // The flag holds for one request: this call skips the dealing after a reveal, and the next
        // request deals normally.
        isFromBuilderState = false;
    });
    PlayDecorTutorialOnce();
}

void CustomBuilderScreen::ShowWithFadeDecor() {
    const auto deal = [this] { DealDecorCells(); };
    Tween::DelayedCall(this, timerForFade, deal, TimeKind::Scaled);
}

void CustomBuilderScreen::DealDecorCells() {
    SetAlpha(decorRoot, 1);
    SetAlpha(noThanksButton, 0);
    SetDecorLayoutEnabled(false);
    std::vector<Ref<DecorCell>> cells = GetComponentsInChildren<DecorCell>(true);
    // The minimum keeps resize from adding null cells when there are fewer than five. Cells past
    // the fifth are not animated and keep their scale.
    cells.resize(std::min(cells.size(), dealtCellsCount));
    const Sequence dealing = Tween::NewSequence(this);
    for (const Ref<DecorCell>& cell : cells) {
        cell->GetTransform()->SetLocalScale(Vector3(0));
        // By default a cell takes 0.2 s to appear and 0.1 s of pause, so five take 1.5 s. The
        // no-thanks button then waits 0.5 s and fades for 0.5 s, which makes it fully visible
        // after 2.5 s.
        dealing.Append(Tween::Scale(this, cell->GetTransform(), 1.0f, timerForAppearDecorCell).SetEase(FlashEase()))
            .AppendInterval(timerBetweenAppearDecorCell);
    }
    dealing.OnComplete([this] {
        SetDecorLayoutEnabled(true);
        ShowNoThanksFade();
    });
}

void CustomBuilderScreen::SetDecorLayoutEnabled(bool isEnabled) {
    decorRoot->GetComponentInChildren<HorizontalLayoutGroup>(true)->SetEnabled(isEnabled);
}

void CustomBuilderScreen::BuilderService_CloseButtonRequested() {
    SetAlpha(closeButtonRoot, 0);
    // With the defaults this waits 5 * 0.1 + 1 + 0.5 = 2 s before the fade of 0.5 s begins.
    FadeInLater(closeButtonRoot, dealtCellsCount * timerBetweenAppearDecorCell + timerForFade + timerForNoThanks);
}

void CustomBuilderScreen::FadeInLater(const Ref<Component>& faded, float delay) {
    const auto get = [faded] { return faded->GetComponent<CanvasGroup>()->Alpha(); };
    // Going through SetAlpha makes the faded object take touches as soon as its alpha leaves zero,
    // not just at the end.
    const auto set = [faded](float alpha) { SetAlpha(faded, alpha); };
    Tween::To(this, get, set, 1.0f, timerForNoThanks).SetDelay(delay);
}

void CustomBuilderScreen::OnItemUnlockPanelRequested(const std::string&) {
    const auto player = ServicesHub::Instance()->PlayerDataService();
    if (player->WasBuilderTutorialCompleted()) return;
    // Recorded before the hand appears, so leaving halfway does not bring the tutorial back.
    player->SetWasBuilderTutorialCompleted(true);
    PlayTutorial(GetComponentInChildren<BuilderVariantCell>(true)->GetTransform());
}

void CustomBuilderScreen::PlayDecorTutorialOnce() {
    const auto player = ServicesHub::Instance()->PlayerDataService();
    const std::vector<Ref<DecorCell>> cells = GetComponentsInChildren<DecorCell>(true);
    // Without cells the tutorial is not marked as completed, so a later request can still play it.
    if (player->WasDecorTutorialCompleted() || cells.empty()) return;
    for (const Ref<DecorCell>& cell : cells) {
        decorCellPreviewButtons.Add(cell->GetComponentInChildren<Button>(true), {this, &Self::DecorPreviewOnClick});
    }
    player->SetWasDecorTutorialCompleted(true);
    PlayTutorial(cells.front()->GetTransform());
}

void CustomBuilderScreen::PlayTutorial(const Ref<Transform>& target) {
    // Clearing first keeps a second tutorial from leaving two hands or doubled listeners.
    DisposeTutorial();
    tapHand = Instantiate(tapHandTemplate, target);
    events->TouchBegan.Add(this, &Self::InputOnOnPointerDown);
    events->ItemVariantPreviewed.Add(this, &Self::EventsOnItemVariantPreviewed);

    const Ref<Transform> hand = tapHand->GetTransform();
    const Vector3 initScale = hand->LocalScale();
    // The hand owns this loop, so killing the screen's tweens does not cover it. By default it
    // grows to 1.2 times its own scale in 0.5 s and shrinks back in another 0.5 s.
    Tween::NewSequence(hand)
        .Append(Tween::Scale(hand, hand, initScale * bounceSize, duration).SetEase(Ease::OutCubic))
        .Append(Tween::Scale(hand, hand, initScale, duration).SetEase(Ease::InCubic))
        .SetLoops(-1);

    // Decor cells are still to be dealt, so their caption waits 0.2 + 1 = 1.2 s by default; a
    // variant cell gets its caption without delay.
    const float delay = target->GetComponent<DecorCell>() ? timerForAppearDecorCell + decorAnnouncerDelay : 0;
    announcerCall = Tween::DelayedCall(this, delay, [this, target] {
        // The target can be destroyed during the wait, and ShowAnnouncer reads its position.
        if (target) ShowAnnouncer(target);
    });
}

void CustomBuilderScreen::ShowAnnouncer(const Ref<Transform>& target) {
    announcer = Instantiate(Assets().LoadTemplate<Kestro::Gui::TutorialAnnouncer>(announcerPath), GetTransform());
    const float rise = announcerRise * Screen::Height() / canvas->ScaleFactor();
    // The target's height is converted to this screen's own space, because the caption is a child
    // of the screen. Only the height follows the target; x stays 0.
    const float height = GetTransform()->InverseTransformPoint(target->Position()).y + rise;
    announcer->GetTransform()->SetLocalPosition({0, height, 0});
    announcer->Initialize("label_tutorial_tap_to_choose", 0, announcerTextSize, duration);
}

void CustomBuilderScreen::DisposeTutorial() {
    // A caption that is still waiting must not appear after the tutorial has ended.
    announcerCall.Kill();
    // The exchange empties the field before the hand is destroyed, so a repeated call finds
    // nothing to do. Several events may each end the same tutorial.
    if (const Ref<SceneObject> hand = std::exchange(tapHand, nullptr)) {
        hand->SetActive(false);
        Destroy(hand);
    }
    if (const auto caption = std::exchange(announcer, nullptr)) {
        caption->Stop();
        Destroy(caption->GetObject());
    }
    if (!events) return;
    events->TouchBegan.RemoveAll(this);
    events->ItemVariantPreviewed.RemoveAll(this);
}

void CustomBuilderScreen::DecorPreviewOnClick() {
    DisposeTutorial();
    PlayLightImpact();
    // Listeners were added to the preview button of each cell, and one click on any of them is
    // enough to drop them all.
    decorCellPreviewButtons.Clear();
}

}  // namespace Modules::UiKit::Builder
