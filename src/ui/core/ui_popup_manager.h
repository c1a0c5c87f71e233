#pragma once

#include "ui/core/ui_base_manager.h"

namespace Modules::UiKit {

/// Keeps a stack of popups over the screen.
class UiPopupManager : public UiBaseManager<UiPopup> {
public:
    /// Nothing happens for a popup that is open already.
    template <class T = UiPopup>
    Ref<T> Show(const PopupDefinition& type, const std::string& showReason,
                const ScreenSettings& screenSettings = nullptr, const StateEvents& screenStateEvents = nullptr) {
        return ShowPopup(type, showReason, screenSettings, screenStateEvents).As<T>();
    }

    // For a popup that is not open, no callback runs.
    void Hide(const PopupDefinition& type, const std::string& result, Callback<> hideCallback = nullptr,
              Callback<> hiddenCallback = nullptr);
    void HideCurrent(const std::string& result, Callback<> hideCallback = nullptr, Callback<> hiddenCallback = nullptr);
    void HideItem(const Ref<UiPopup>& item, const std::string& result, Callback<> hideCallback = nullptr,
                  Callback<> hiddenCallback = nullptr);

    /// In the order of opening; the last is the top.
    const std::vector<Ref<UiPopup>>& ActiveItems() const { return activeItems; }

private:
    Ref<UiPopup> ShowPopup(const PopupDefinition& type, const std::string& showReason, const ScreenSettings& settings,
                           const StateEvents& stateEvents);
    Ref<UiPopup> FindOpen(const PopupDefinition& type) const;

    int sortingOrderChangeStep = 100;
    std::vector<Ref<UiPopup>> activeItems;

    AUTHORED_FIELDS(UiPopupManager, UiBaseManager<UiPopup>, sortingOrderChangeStep);
};

}  // namespace Modules::UiKit
