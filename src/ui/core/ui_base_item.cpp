/*
 * Runs the showing and hiding of screens and popups as a chain of stages. Show and Hide store the
 * callbacks and then take one of three routes: the animator's state behaviours report the stages,
 * a UiItemTransition reports the end, or the handlers run directly. Hooks and callbacks may show
 * the item again in the middle of a hide, so showCount and the removal of old listeners keep the
 * stale hide from switching it off. A finished hide deactivates the item and leaves destroying it
 * to others.
 */
#include "ui/core/ui_base_item.h"

#include "engine/animation/animator.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "framework/services.h"
#include "ui/core/ui_manager.h"

namespace Modules::UiKit {

void UiItem::Initialize(const ScreenSettings&, const StateEvents& stateEvents) {
    screenStateEvents = stateEvents;
    // Inactive children are included, as a pooled item is initialized before it is activated.
    for (const auto& child : GetComponentsInChildren<RelativeSortingOrder>(true))
        child->Apply(SortingLayerName(), SortingOrder());
}

void UiItem::Show(Callback<> showCallback, Callback<> shownCallback) {
    ++showCount;
    StopListeningForHide();
    StopListeningForShown();
    hideFinishCallback = hiddenFinishCallback = nullptr;
    GetObject()->SetActive(true);
    showFinishCallback = std::move(showCallback);
    shownFinishCallback = std::move(shownCallback);
    if (animator) {
        // A hide trigger that the animator has not yet consumed could otherwise hide the item
        // straight after this show.
        animator->ResetTrigger("hide");
        animator->SetTrigger("show");
    }
    if (const auto behaviour = ShowBehaviour()) {
        // Removed first because a second show may come before the state is entered, which would
        // leave HandleShowStarted registered twice.
        behaviour->OnUiItemShow.Remove(this, &UiItem::HandleShowStarted);
        behaviour->OnUiItemShow.Add(this, &UiItem::HandleShowStarted);
        behaviour->OnUiItemShown.Add(this, &UiItem::HandleShown);
        return;
    }

    const Ref<UiItemTransition> transition = Transition();
    // Read before HandleShowStarted, whose callback may add or remove a transition locker. When
    // locked, the show transition is still played, but as immediate, so that it can report its
    // end.
    const bool canPlay = transition && GetUiManager()->TransitionsManager().CanShowTransition();
    HandleShowStarted();
    if (!transition) return HandleShown();
    transition->OnUiItemShown.Add(this, &UiItem::HandleShown);
    transition->PlayShowTransition(!canPlay);
}

void UiItem::Hide(Callback<> hideCallback, Callback<> hiddenCallback) {
    StopListeningForHide();
    hideFinishCallback = std::move(hideCallback);
    hiddenFinishCallback = std::move(hiddenCallback);
    if (animator) animator->SetTrigger("hide");
    if (const auto behaviour = HideBehaviour()) {
        behaviour->OnUiItemHide.Add(this, &UiItem::HandleHideStarted);
        behaviour->OnUiItemHidden.Add(this, &UiItem::HandleHidden);
        return;
    }

    const int shows = showCount;
    const Ref<UiItemTransition> transition = Transition();
    const bool canPlay = transition && GetUiManager()->TransitionsManager().CanShowTransition();
    HandleHideStarted();
    // If the item had been shown 3 times and a hook shows it again, the count is 4 and this hide
    // stops, leaving the new show alone.
    if (shows != showCount) return;
    if (!canPlay) return HandleHidden();
    transition->OnUiItemHidden.Add(this, &UiItem::HandleHidden);
    transition->PlayHideTransition();
}

void UiItem::HandleShowStarted() {
    OnShow();
    if (const auto behaviour = ShowBehaviour()) behaviour->OnUiItemShow.Remove(this, &UiItem::HandleShowStarted);
    // Cleared before the call, so a callback that starts another show can store its own without
    // losing it.
    std::exchange(showFinishCallback, nullptr)();
}

void UiItem::HandleShown() {
    StopListeningForShown();
    OnShown();
    std::exchange(shownFinishCallback, nullptr)();
}

void UiItem::HandleHideStarted() {
    if (const auto behaviour = HideBehaviour()) behaviour->OnUiItemHide.Remove(this, &UiItem::HandleHideStarted);
    OnHide();
    std::exchange(hideFinishCallback, nullptr)();
}

void UiItem::HandleHidden() {
    const int shows = showCount;
    StopListeningForHide();
    OnHidden();
    if (shows != showCount) return;
    // Done before the callback, so an item that the callback shows again stays active.
    GetObject()->SetActive(false);
    std::exchange(hiddenFinishCallback, nullptr)();
}

void UiItem::StopListeningForShown() {
    if (const auto behaviour = ShowBehaviour()) behaviour->OnUiItemShown.Remove(this, &UiItem::HandleShown);
    if (const auto transition = Transition()) transition->OnUiItemShown.Remove(this, &UiItem::HandleShown);
}

void UiItem::StopListeningForHide() {
    if (const auto transition = Transition()) transition->OnUiItemHidden.Remove(this, &UiItem::HandleHidden);
    if (const auto behaviour = HideBehaviour()) {
        behaviour->OnUiItemHide.Remove(this, &UiItem::HandleHideStarted);
        behaviour->OnUiItemHidden.Remove(this, &UiItem::HandleHidden);
    }
}

void UiItem::RunOnce(std::vector<Callback<>>& callbacks) {
    // Walks by index and calls a copy, because a callback may add another and make the vector move
    // its elements; the added one runs in this same pass.
    for (std::size_t i = 0; i < callbacks.size(); ++i) Callback<>{callbacks[i]}();
    callbacks.clear();
}

void UiItem::OnCreated() {
    if (animator) animator->SetKeepStateWhenInactive(true);
    if (UiManager::Instance()) SetUiCamera(UiManager::Instance()->UiCamera());
}

void UiItem::OnDestroyed() {
    Tween::KillOf(this);
}

void UiItem::OnDeactivated() {
    Tween::KillOf(this);
}

void UiItem::OnShow() {
    // The local copy keeps the events alive if a handler initializes the item anew and replaces
    // the member.
    if (const StateEvents events = screenStateEvents) events->Show();
}

void UiItem::OnHide() {
    if (const StateEvents events = screenStateEvents) events->Hide();
}

int UiItem::SortingOrder() const {
    return canvas->SortingOrder();
}

void UiItem::SetSortingOrder(int order) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(order);
}

std::string UiItem::SortingLayerName() const {
    return canvas->SortingLayerName();
}

void UiItem::SetSortingLayerName(const std::string& name) {
    canvas->SetOverrideSorting(true);
    canvas->SetSortingLayerName(name);
}

bool UiItem::IsInteractable() {
    return GetCanvasGroup()->Interactable();
}

void UiItem::SetIsInteractable(bool value) {
    GetCanvasGroup()->SetInteractable(value);
}

Ref<Camera> UiItem::UiCamera() const {
    return canvas->WorldCamera();
}

void UiItem::SetUiCamera(const Ref<Camera>& camera) {
    canvas->SetWorldCamera(camera);
}

Ref<IUiManager> UiItem::GetUiManager() const {
    return General::Services::GetService<IUiManager>();
}

Ref<CanvasGroup> UiItem::GetCanvasGroup() {
    if (!canvasGroup) canvasGroup = GetComponent<CanvasGroup>();
    return canvasGroup;
}

Ref<UiItemShowStateMachineBehaviour> UiItem::ShowBehaviour() const {
    return animator ? animator->GetBehaviour<UiItemShowStateMachineBehaviour>() : nullptr;
}

Ref<UiItemHideStateMachineBehaviour> UiItem::HideBehaviour() const {
    return animator ? animator->GetBehaviour<UiItemHideStateMachineBehaviour>() : nullptr;
}

Ref<UiItemTransition> UiItem::Transition() const {
    return GetComponent<UiItemTransition>();
}

void UiPopup::HideWithResult(const std::string& result) {
    GetUiManager()->Hide(ItemType(), result);
}

void RelativeSortingOrder::Apply(const std::string& layerName, int rootOrder) {
    Ref<Drawable> sorted = GetComponent<Renderer>();
    if (!sorted) sorted = GetComponent<Canvas>();
    if (!sorted) return;
    // An item at order 100 puts a child with order 5 at 105 and one with order -1 at 99.
    sorted->SetSortingOrder(rootOrder + order);
    sorted->SetSortingLayerName(layerName);
}

void RelativeSortingOrder::OnActivated() {
    // Children without the flag get their order from UiItem::Initialize; the flag serves objects
    // that are activated under an item later.
    if (!isDynamic) return;
    Ref<UiItem> item = GetComponentInParent<UiScreen>();
    if (!item) item = GetComponentInParent<UiPopup>();
    if (item) Apply(item->SortingLayerName(), item->SortingOrder());
}

}  // namespace Modules::UiKit
