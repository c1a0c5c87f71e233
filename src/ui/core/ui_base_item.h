#pragma once

#include "ui/core/screen_settings.h"
#include "ui/core/ui_keys.h"

namespace Engine {
class Animator;
class Camera;
class Canvas;
class CanvasGroup;
}  // namespace Engine

namespace Modules::UiKit {

class IUiManager;
class UiItemHideStateMachineBehaviour;
class UiItemShowStateMachineBehaviour;
class UiItemTransition;

/// The show and hide protocol of every screen and popup: through its animator, through a transition, or at once.
/// A show runs `OnShow`, the show callback, then `OnShown` and the shown callback; a hide likewise.
class UiItem : public Behaviour {
public:
    /// Called by the managers before `Show`, while a pooled item is still inactive.
    virtual void Initialize(const ScreenSettings& settings, const StateEvents& stateEvents);
    /// Abandons the rest of an unfinished hide.
    void Show(Callback<> showCallback, Callback<> shownCallback);
    void Hide(Callback<> hideCallback, Callback<> hiddenCallback);

    /// For the next such moment only.
    void AddShownCallback(Callback<> callback) { shownCallbacks.push_back(std::move(callback)); }
    void AddHiddenCallback(Callback<> callback) { hidenCallbacks.push_back(std::move(callback)); }

    int SortingOrder() const;
    void SetSortingOrder(int order);
    std::string SortingLayerName() const;
    void SetSortingLayerName(const std::string& name);
    bool IsInteractable();
    void SetIsInteractable(bool value);
    Ref<Camera> UiCamera() const;
    void SetUiCamera(const Ref<Camera>& camera);

    std::string ShowReason;

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnDeactivated() override;
    virtual void OnShow();
    virtual void OnHide();
    virtual void OnShown() { RunOnce(shownCallbacks); }
    virtual void OnHidden() { RunOnce(hidenCallbacks); }

    Ref<IUiManager> GetUiManager() const;
    Ref<CanvasGroup> GetCanvasGroup();
    Ref<UiItemShowStateMachineBehaviour> ShowBehaviour() const;
    Ref<UiItemHideStateMachineBehaviour> HideBehaviour() const;
    Ref<UiItemTransition> Transition() const;

    Ref<Canvas> canvas;
    Ref<Animator> animator;

private:
    static void RunOnce(std::vector<Callback<>>& callbacks);

    void HandleShowStarted();
    void HandleShown();
    void HandleHideStarted();
    void HandleHidden();
    void StopListeningForShown();
    void StopListeningForHide();

    Callback<> showFinishCallback;
    Callback<> shownFinishCallback;
    Callback<> hideFinishCallback;
    Callback<> hiddenFinishCallback;
    std::vector<Callback<>> shownCallbacks;
    std::vector<Callback<>> hidenCallbacks;
    Ref<CanvasGroup> canvasGroup;
    StateEvents screenStateEvents;
    int showCount = 0;  ///< Tells a hide that a hook has shown the item again.

    AUTHORED_FIELDS(UiItem, Behaviour, canvas, animator);
};

template <class TKey>
class UiBaseItem : public UiItem {
public:
    using Key = TKey;

    const TKey& ItemType() const { return itemType; }

private:
    TKey itemType;

    AUTHORED_FIELDS(UiBaseItem, UiItem, itemType);
};

class UiScreen : public UiBaseItem<ScreenDefinition> {
    AUTHORED_FIELDS(UiScreen, UiBaseItem<ScreenDefinition>);
};

class UiPopup : public UiBaseItem<PopupDefinition> {
public:
    /// Another popup has opened over this one.
    virtual void PushToBackground() {}
    virtual void PopFromBackground() {}

protected:
    /// Has the UI manager hide this popup.
    void HideWithResult(const std::string& result);

    AUTHORED_FIELDS(UiPopup, UiBaseItem<PopupDefinition>);
};

/// Sorts a renderer or a nested canvas relative to its screen or popup.
class RelativeSortingOrder : public Component {
public:
    void Apply(const std::string& layerName, int rootOrder);

private:
    void OnActivated() override;

    bool isDynamic = false;  ///< Applies itself at each activation.
    int order = 0;

    AUTHORED_FIELDS(RelativeSortingOrder, Component, isDynamic, order);
};

/// Marks a sorting-order field for an editor.
struct OrderSelectorAttribute {};

}  // namespace Modules::UiKit
