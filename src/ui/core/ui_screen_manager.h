#pragma once

#include "ui/core/ui_base_manager.h"

namespace Modules::UiKit {

/// Keeps one full screen active. A screen takes touches only while no screen is showing or hiding.
class UiScreenManager : public UiBaseManager<UiScreen> {
public:
    /// Nothing happens while another screen is active.
    template <class T = UiScreen>
    Ref<T> Show(const ScreenDefinition& type, const std::string& showReason,
                const ScreenSettings& screenSettings = nullptr, const StateEvents& screenStateEvents = nullptr) {
        return ShowScreen(type, showReason, screenSettings, screenStateEvents).As<T>();
    }

    template <class T = UiScreen>
    Ref<T> HideCurrentAndShow(const ScreenDefinition& type, const std::string& result, const std::string& showReason,
                              const ScreenSettings& screenSettings = nullptr,
                              const StateEvents& screenStateEvents = nullptr) {
        HideCurrent(result);
        return Show<T>(type, showReason, screenSettings, screenStateEvents);
    }

    /// With no active screen both callbacks run at once.
    void HideCurrent(const std::string& result, Callback<> hideCallback = nullptr, Callback<> hiddenCallback = nullptr);
    void Hide(const ScreenDefinition& type, const std::string& result, Callback<> hideCallback = nullptr,
              Callback<> hiddenCallback = nullptr);

    template <class T>
    Ref<T> GetActiveScreen() const {
        return ActiveItem().template As<T>();
    }
    /// Whether the in-level screen is the active one.
    bool IsMainScreenActive() const { return ActiveItem() && ActiveItem()->ItemType() == UiScreenType::Ingame; }

    Event<const ScreenDefinition&> ScreenShown;

private:
    Ref<UiScreen> ShowScreen(const ScreenDefinition& type, const std::string& showReason,
                             const ScreenSettings& settings, const StateEvents& stateEvents);
    void BeginAnimating(const Ref<UiScreen>& screen);
    void EndAnimating(const Ref<UiScreen>& screen);

    std::set<Ref<UiScreen>> CurrentlyAnimatingItems;

    AUTHORED_FIELDS(UiScreenManager, UiBaseManager<UiScreen>);
};

}  // namespace Modules::UiKit
