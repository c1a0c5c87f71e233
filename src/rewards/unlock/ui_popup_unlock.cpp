/*
 * Shows an unlocked reward and holds the player until its entrance has ended. Initialization locks
 * the continue button, fills in the reward and starts the show, whose end plays the particles and
 * sound and unlocks the button. A tap then runs the hide animation, and its end closes the popup,
 * destroys the preview and runs the caller's callback. The derived popup adds a vibration and puts
 * a fade before the closing.
 */
#include "rewards/unlock/ui_popup_unlock.h"

#include "app_flow/flow_services.h"
#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "framework/extensions/scene_object_extension.h"
#include "framework/scheduler/scheduler.h"
#include "ui/core/ui_manager.h"
#include "ui/widgets/dynamic/screen_animations.h"

namespace Kestro::Gui {

using Modules::UiKit::ScreenAnimations;
using Modules::UiKit::SettingsAs;

void UiPopupUnlock::OnActivated() {
    UiPopup::OnActivated();
    clicks.Add(continueButton, {this, &UiPopupUnlock::ContinueButton_OnClick});
}

void UiPopupUnlock::OnDeactivated() {
    clicks.Clear();
    UiPopup::OnDeactivated();
}

void UiPopupUnlock::Initialize(const Modules::UiKit::ScreenSettings& settings,
                               const Modules::UiKit::StateEvents& stateEvents) {
    UiPopup::Initialize(settings, stateEvents);
    // Locked before the show starts, since the end of the show is what unlocks it; without
    // animations that happens within this same call.
    continueButton->SetInteractable(false);
    const auto unlock = SettingsAs<IPopupUnlockSettings>(settings);
    // Thrown before a preview is made, so wrong settings leave no object behind.
    if (!unlock) throw InvalidOperationError("Specified cast is not valid: the unlock popup needs unlock settings");
    onScreenHide = unlock->OnScreenHide;

    rewardImage->GetObject()->SetActive(unlock->RewardSprite != nullptr);
    if (unlock->RewardSprite) rewardImage->SetSprite(unlock->RewardSprite);
    rewardAmountText->GetObject()->SetActive(unlock->RewardAmount > 1);
    rewardAmountText->SetText(std::to_string(unlock->RewardAmount));
    CreatePreview(*unlock);

    if (!screenAnimations) return Animator_OnItemShow_Internal();
    screenAnimations->Show();
}

void UiPopupUnlock::CreatePreview(const IPopupUnlockSettings& settings) {
    if (settings.RewardObjectFactory) {
        rewardObject = settings.RewardObjectFactory(rewardRoot);
    } else if (settings.RewardObject) {
        rewardObject = Instantiate(settings.RewardObject, rewardRoot);
    }
    if (!rewardObject) return;
    namespace Extension = Modules::General::SceneObjectExtension;
    // The preview takes the layer of its root, so that it is drawn by the same cameras as the
    // popup around it.
    Extension::SetLayerRecursively(rewardObject, rewardRoot->GetObject()->Layer());
    // Sorted relative to the popup's own order, so the preview keeps its place when the popup is
    // stacked higher.
    Extension::SetSortingLayerRecursively(rewardObject, SortingLayerName(), SortingOrder() + previewSortingOrder);
    const Ref<Animator> previewAnimator = rewardObject->AddComponent<Animator>();
    previewAnimator->SetController(animatorController);
    // Evaluates the new controller at time zero before a state is asked for by name.
    previewAnimator->Update(0);
    if (settings.RewardObjectAnimatorStateName) previewAnimator->Play(*settings.RewardObjectAnimatorStateName);
}

void UiPopupUnlock::Animator_OnItemShow_Internal() {
    for (const Ref<ParticleSystem>& system : particles) system->Play();
    openScreenSoundSettings.Play();
    continueButton->SetInteractable(true);
}

// Lets a caller that knows just the name end the show. The string has to match what the caller
// sends: if it is renamed on one side, the button stays locked.
bool UiPopupUnlock::CallMethod(std::string_view name) {
    if (name != "Animator_OnItemShow_Internal") return UiPopup::CallMethod(name);
    Animator_OnItemShow_Internal();
    return true;
}

void UiPopupUnlock::ContinueButton_OnClick() {
    // Before the show has ended, and after the first tap, the popup is not to be closed.
    if (!continueButton->IsInteractable()) return;
    continueButton->SetInteractable(false);
    Hide();
}

void UiPopupUnlock::Hide() {
    if (!screenAnimations) return OnItemHide(nullptr);
    // OnItemHide is virtual, so a derived popup's version runs here too and can delay the closing.
    screenAnimations->Hide({this, &UiPopupUnlock::OnItemHide});
}

void UiPopupUnlock::OnItemHide(const Ref<ScreenAnimations>&) {
    Close("close");
}

void UiPopupUnlock::Close(const std::string& result) {
    for (const Ref<ParticleSystem>& system : particles) system->Stop();
    // The member is emptied along with the destruction, so a second Close or a later
    // SetPreviewActive finds nothing to touch.
    if (rewardObject) Destroy(std::exchange(rewardObject, nullptr));
    HideWithResult(result);
    // Emptied before the call, so the callback runs once even if it leads back into Close.
    if (onScreenHide) std::exchange(onScreenHide, nullptr)();
}

void UiPopupUnlock::PushToBackground() {
    UiPopup::PushToBackground();
    // The preview is switched along with the popup, and comes back in PopFromBackground.
    SetPreviewActive(false);
}

void UiPopupUnlock::PopFromBackground() {
    UiPopup::PopFromBackground();
    SetPreviewActive(true);
}

void UiPopupUnlock::SetPreviewActive(bool active) {
    if (rewardObject) rewardObject->SetActive(active);
}

}  // namespace Kestro::Gui

namespace Drennick::Gui {

void CustomUiPopupUnlock::OnActivated() {
    UiPopupUnlock::OnActivated();
    const auto buzz = [] { Kestro::Gui::Flow::Vibrate(Kestro::Gui::Flow::HapticType::MediumImpact); };
    // The vibration comes 0.1 seconds after activation.
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(this, {this, buzz}, 0.1f);
}

void CustomUiPopupUnlock::OnItemHide(const Ref<Modules::UiKit::ScreenAnimations>&) {
    // Close runs from the fade's callback instead of at once, and reports "get" where the base
    // popup reports "close".
    Modules::UiKit::CustomFade::Instance()->FadeInOut(Modules::UiKit::CustomFade::FadeType::DefaultFade,
                                                      {this, [this] { Close("get"); }});
}

}  // namespace Drennick::Gui
