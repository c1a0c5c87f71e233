#pragma once

#include "framework/services.h"
#include "framework/startup/init_queue_service_attribute.h"
#include "ui/core/fade_component.h"
#include "ui/core/ui_item_transition.h"
#include "ui/core/ui_popup_manager.h"
#include "ui/core/ui_screen_manager.h"

namespace Modules::UiKit {

/// Shows and hides screens and popups by key. A key that the screens have is a screen; any other is a popup.
class IUiManager {
public:
    virtual ~IUiManager() = default;

    virtual Ref<UiScreenManager> ScreenManager() const = 0;
    virtual Ref<UiPopupManager> PopupManager() const = 0;
    virtual UiTransitionsManager& TransitionsManager() = 0;
    virtual Ref<Camera> UiCamera() const = 0;
    virtual void Show(const std::string& type, const std::string& showReason,
                      const ScreenSettings& screenSettings = nullptr,
                      const StateEvents& screenStateEvents = nullptr) = 0;
    virtual void Hide(const std::string& type, const std::string& result, Callback<> hideCallback = nullptr,
                      Callback<> hiddenCallback = nullptr) = 0;
    virtual void FadeIn(Callback<> callback) = 0;
    virtual void FadeOut(Callback<> callback) = 0;
    virtual void FadeInOut(Callback<> inCallback, Callback<> outCallback) = 0;
    /// Whether screens show their debug controls.
    virtual bool Cheats() const = 0;
};

/// The root of the UI.
class UiManager : public Behaviour, public IUiManager {
public:
    static General::InitQueueServiceAttribute InitQueueService();
    static Ref<UiManager> Instance();

    Ref<UiScreenManager> ScreenManager() const override { return screenManager; }
    Ref<UiPopupManager> PopupManager() const override { return popupManager; }
    UiTransitionsManager& TransitionsManager() override { return transitionsManager; }
    Ref<Camera> UiCamera() const override { return uiCamera; }
    void Show(const std::string& type, const std::string& showReason, const ScreenSettings& screenSettings = nullptr,
              const StateEvents& screenStateEvents = nullptr) override;
    void Hide(const std::string& type, const std::string& result, Callback<> hideCallback = nullptr,
              Callback<> hiddenCallback = nullptr) override;
    void FadeIn(Callback<> callback) override { fadeComponent->FadeIn(std::move(callback)); }
    void FadeOut(Callback<> callback) override { fadeComponent->FadeOut(std::move(callback)); }
    void FadeInOut(Callback<> inCallback, Callback<> outCallback) override;
    bool Cheats() const override;

    virtual Ref<General::ISoundManager> SoundManager() const;
    /// Switches the whole UI off or on.
    void SwitchUI();

private:
    void OnCreated() override;

    Ref<Camera> uiCamera;
    Ref<UiScreenManager> screenManager;
    Ref<UiPopupManager> popupManager;
    Ref<FadeComponent> fadeComponent;
    UiTransitionsManager transitionsManager;

    AUTHORED_FIELDS(UiManager, Behaviour, uiCamera, screenManager, popupManager, fadeComponent);
};

}  // namespace Modules::UiKit
