/*
 * Makes offers and skip buttons of rewarded-video widgets appear late. A part is first deactivated
 * with its alpha at 0, then after a wait it is activated and faded in, either through the
 * scheduler or through a tween sequence. The condition resets choose which parts to show, and
 * leave a part that is already fully visible alone. All parts that fade need a `CanvasGroup` on
 * their own object.
 */
#include "advertising/buttons/custom_reward_video_buttons.h"

#include "app_flow/meta_actions/meta_action.h"
#include "app_flow/meta_actions/meta_actions_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas/canvas_group.h"
#include "framework/scheduler/scheduler.h"
#include "game_services/services_hub.h"
#include "ui/widgets/helpers/extension_methods.h"

namespace Modules::Advertising {

using UiKit::ExtensionMethods::SetActiveIfSet;

namespace {

// A part in mid-fade does not count as shown, so a reset during the fade starts it again from
// nothing.
bool IsFullyShown(const Ref<SceneObject>& component) {
    return component->ActiveSelf() && component->GetComponent<CanvasGroup>()->Alpha() == 1;
}

Ref<CanvasGroup> Conceal(const Ref<SceneObject>& component) {
    const Ref<CanvasGroup> group = component->GetComponent<CanvasGroup>();
    component->SetActive(false);
    group->SetAlpha(0);
    return group;
}

void ScheduleFadeIn(Component* owner, const Ref<SceneObject>& component, float seconds) {
    // `Conceal` runs while the lambda is being built, so the part disappears now and not when the
    // delay ends. With 2 seconds it stays hidden until 2 and is opaque at 4.
    const auto reveal = [=, group = Conceal(component)] {
        component->SetActive(true);
        Tween::Fade(owner, group, 1, seconds);
    };
    General::Scheduler::Instance()->CallMethodWithDelay(owner, {owner, reveal}, seconds);
}

}  // namespace

void CustomCompositeRewardVideoButton::OnActivated() {
    // Hidden before the base runs, so that whatever the base decides about it comes later and
    // stands.
    secondaryButtonComponent->SetActive(false);
    CompositeRewardedVideoButton::OnActivated();
}

void CustomCompositeRewardVideoButton::ResetButtonCondition() {
    // A reward goes before a free reward, and the skip button is what remains. The chosen part may
    // be unset, which the check before the fade allows for.
    const Ref<SceneObject> offer = IsRewarded()     ? rewardButtonComponent
                                   : IsFreeReward() ? freeRewardButtonComponent
                                                    : compositeSkipButtonComponent;
    for (const auto& part : {rewardButtonComponent, freeRewardButtonComponent, compositeSkipButtonComponent}) {
        // The comparison also spares an object that is authored in two of the three fields.
        if (part != offer) SetActiveIfSet(part, false);
    }
    if (offer && !IsFullyShown(offer)) ShowWithFade(offer);
    secondaryButtonComponent->SetActive(IsRewarded());
    if (IsRewarded()) ShowVideoIcon();
    ResetWait();
}

void CustomCompositeRewardVideoButton::ShowWithFade(const Ref<SceneObject>& component) {
    ScheduleFadeIn(this, component, timerForNoThanks);
}

void CustomRewardVideoButton::Initialize(const std::string& buttonPlacement) {
    // At alpha 0 the button cannot pass for fully shown, so the next reset that wants it fades it
    // in.
    secondaryButtonComponent->GetComponent<CanvasGroup>()->SetAlpha(0);
    // A matching meta action supplies the settings itself, and the base initialisation is skipped;
    // that is why the placement and the first reset are done here.
    if (!TryGetMetaActionRewardedState(buttonPlacement, placementSettings))
        return RewardedVideoButton::Initialize(buttonPlacement);
    placement = buttonPlacement;
    ResetButtonCondition();
}

bool CustomRewardVideoButton::TryGetMetaActionRewardedState(const std::string& buttonPlacement,
                                                            General::RewardedVideoPlacementSettings& settings) {
    const auto current = Kestro::Services::ServicesHub::Instance()->MetaActionsManager()->CurrentAction();
    const auto action = current.As<Kestro::Gui::IOverrideRewardMetaAction>();
    // Cleared before the checks, so the caller's old settings are lost even when the result is
    // false.
    settings = {};
    if (!action || action->Placement() != buttonPlacement) return false;
    settings.showAdsState = action->RewardedVideoShowingAdsState();
    return true;
}

void CustomRewardVideoButton::ResetButtonCondition() {
    // Hiding it here also makes it count as not shown. Without a reward it therefore stays hidden
    // if the video is free, and otherwise starts its fade anew at each reset.
    if (!IsRewarded()) secondaryButtonComponent->SetActive(false);
    if (!IsFreeReward() && !IsFullyShown(secondaryButtonComponent)) ShowWithFade(secondaryButtonComponent);
    RewardedVideoButton::ResetButtonCondition();
}

void CustomRewardVideoButton::ShowWithFade(const Ref<SceneObject>& component) {
    const Ref<CanvasGroup> group = Conceal(component);
    Tween::NewSequence(this)
        .AppendInterval(timerForNoThanks)
        .AppendCallback([component] { component->SetActive(true); })
        .Append(Tween::Fade(this, group, 1, timerForNoThanks));
}

void CustomRewardedVideoAdvertisingButton::OnActivated() {
    RewardedVideoAdvertisingButton::OnActivated();
    // Comes after the base activation, so that the button ends up concealed whatever the base did
    // to it.
    ShowWithFade(skipButton->GetObject());
}

void CustomRewardedVideoAdvertisingButton::ShowWithFade(const Ref<SceneObject>& component) {
    ScheduleFadeIn(this, component, timerForNoThanks);
}

}  // namespace Modules::Advertising
