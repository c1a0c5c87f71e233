#include "ui/core/ui_popup_manager.h"

#include "framework/events/event_dispatcher.h"

namespace Modules::UiKit {

using Arbel::Ioc::EventDispatcher;

Ref<UiPopup> UiPopupManager::ShowPopup(const PopupDefinition& type, const std::string& showReason,
                                       const ScreenSettings& settings, const StateEvents& stateEvents) {
    if (FindOpen(type)) return nullptr;
    const Ref<UiPopup> popup = ItemByType(type);
    if (!popup) return nullptr;

    if (ActiveItem()) ActiveItem()->PushToBackground();
    SetActiveItem(popup);
    popup->ShowReason = showReason;
    popup->SetSortingOrder(SortingOrder() + static_cast<int>(activeItems.size()) * sortingOrderChangeStep);
    popup->SetSortingLayerName(SortingLayerName());
    popup->Initialize(settings, stateEvents);
    popup->Show(nullptr, nullptr);
    popup->SetIsInteractable(true);
    activeItems.push_back(popup);
    EventDispatcher::Dispatch(UiBaseItemShowStarted(type, showReason));
    return popup;
}

void UiPopupManager::Hide(const PopupDefinition& type, const std::string& result, Callback<> hideCallback,
                          Callback<> hiddenCallback) {
    if (ActiveItem() && ActiveItem()->ItemType() == type)
        return HideCurrent(result, std::move(hideCallback), std::move(hiddenCallback));
    if (const Ref<UiPopup> popup = FindOpen(type))
        HideItem(popup, result, std::move(hideCallback), std::move(hiddenCallback));
}

void UiPopupManager::HideCurrent(const std::string& result, Callback<> hideCallback, Callback<> hiddenCallback) {
    if (!ActiveItem()) return;
    const auto uncoverNext = [this, hideCallback] {
        hideCallback();
        SetActiveItem(activeItems.empty() ? nullptr : activeItems.back());
        if (ActiveItem()) ActiveItem()->PopFromBackground();
    };
    HideItem(ActiveItem(), result, {this, uncoverNext}, std::move(hiddenCallback));
}

void UiPopupManager::HideItem(const Ref<UiPopup>& item, const std::string& result, Callback<> hideCallback,
                              Callback<> hiddenCallback) {
    const Ref<UiPopup> popup = item;  // `item` may be an element of the stack.
    EventDispatcher::Dispatch(UiBaseItemHideStarted(popup->ItemType(), popup->ShowReason, result));
    popup->SetIsInteractable(false);
    const auto onHide = [=, this] {
        std::erase(activeItems, popup);
        Park(popup);
        hideCallback();
    };
    const auto onHidden = [=, this] {
        DestroyUnlessPooled(popup);
        hiddenCallback();
    };
    popup->Hide({this, onHide}, {this, onHidden});
}

Ref<UiPopup> UiPopupManager::FindOpen(const PopupDefinition& type) const {
    const auto open =
        std::ranges::find_if(activeItems, [&](const Ref<UiPopup>& popup) { return popup->ItemType() == type; });
    return open == activeItems.end() ? nullptr : *open;
}

}  // namespace Modules::UiKit
