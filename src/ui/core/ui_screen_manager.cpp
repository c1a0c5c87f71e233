#include "ui/core/ui_screen_manager.h"

#include "framework/events/event_dispatcher.h"

namespace Modules::UiKit {

using Arbel::Ioc::EventDispatcher;

Ref<UiScreen> UiScreenManager::ShowScreen(const ScreenDefinition& type, const std::string& showReason,
                                          const ScreenSettings& settings, const StateEvents& stateEvents) {
    if (ActiveItem()) return nullptr;
    const Ref<UiScreen> screen = ItemByType(type);
    if (!screen) return nullptr;

    SetActiveItem(screen);
    screen->SetSortingOrder(SortingOrder());
    screen->SetSortingLayerName(SortingLayerName());
    screen->SetIsInteractable(false);
    screen->Initialize(settings, stateEvents);
    BeginAnimating(screen);
    screen->Show(nullptr, {this, [this, screen] { EndAnimating(screen); }});
    EventDispatcher::Dispatch(UiBaseItemShowStarted(type, showReason));
    ScreenShown.Raise(type);
    return ActiveItem();
}

void UiScreenManager::HideCurrent(const std::string& result, Callback<> hideCallback, Callback<> hiddenCallback) {
    const Ref<UiScreen> screen = ActiveItem();
    if (!screen) {
        hideCallback();
        return hiddenCallback();
    }

    SetActiveItem(nullptr);
    EventDispatcher::Dispatch(UiBaseItemHideStarted(screen->ItemType(), screen->ShowReason, result));
    screen->SetIsInteractable(false);
    BeginAnimating(screen);
    const auto onHide = [=, this] {
        Park(screen);
        hideCallback();
    };
    const auto onHidden = [=, this] {
        EndAnimating(screen);
        DestroyUnlessPooled(screen);
        hiddenCallback();
    };
    screen->Hide({this, onHide}, {this, onHidden});
}

void UiScreenManager::Hide(const ScreenDefinition& type, const std::string& result, Callback<> hideCallback,
                           Callback<> hiddenCallback) {
    if (ActiveItem() && ActiveItem()->ItemType() == type)
        HideCurrent(result, std::move(hideCallback), std::move(hiddenCallback));
}

void UiScreenManager::BeginAnimating(const Ref<UiScreen>& screen) {
    CurrentlyAnimatingItems.insert(screen);
}

void UiScreenManager::EndAnimating(const Ref<UiScreen>& screen) {
    CurrentlyAnimatingItems.erase(screen);
    if (CurrentlyAnimatingItems.empty() && ActiveItem()) ActiveItem()->SetIsInteractable(true);
}

}  // namespace Modules::UiKit
