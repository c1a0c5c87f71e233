#pragma once

#include "engine/animation/animator_controller.h"
#include "engine/particles/particle_system.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "rewards/unlock/popup_unlock_settings.h"
#include "ui/core/ui_base_item.h"
#include "ui/sound/ui_sound_settings.h"
#include "ui/widgets/buttons/click_listeners.h"
#include "ui/widgets/dynamic/screen_animations.h"

namespace Kestro::Gui {

/// Celebrates one reward that was just won: its 3D preview or picture, its amount, particles and a sound, until the
/// player taps continue.
class UiPopupUnlock : public Modules::UiKit::UiPopup {
public:
    static constexpr const char* Key = "Unlock";

    void Initialize(const Modules::UiKit::ScreenSettings& settings,
                    const Modules::UiKit::StateEvents& stateEvents) override;
    // A model would show through a popup over this one.
    void PushToBackground() override;
    void PopFromBackground() override;

    virtual void Hide();
    /// The end of the show animation, which its clip announces.
    virtual void Animator_OnItemShow_Internal();
    virtual void OnItemHide(const Ref<Modules::UiKit::ScreenAnimations>& animations);

    bool CallMethod(std::string_view name) override;

protected:
    void OnActivated() override;
    void OnDeactivated() override;

    /// Particles stopped, preview gone, popup hidden with `result`, then the caller's callback.
    void Close(const std::string& result);

    Ref<Button> continueButton;

private:
    static constexpr int previewSortingOrder = 10;  ///< Above the panel, below the particles.

    void ContinueButton_OnClick();
    void CreatePreview(const IPopupUnlockSettings& settings);
    void SetPreviewActive(bool active);

    Modules::UiKit::SoundSettings openScreenSoundSettings;
    std::vector<Ref<ParticleSystem>> particles;
    std::shared_ptr<AnimatorController> animatorController;
    Ref<Modules::UiKit::ScreenAnimations> screenAnimations;
    Ref<Image> rewardImage;
    Ref<Transform> rewardRoot;
    Ref<Text> rewardAmountText;

    Modules::UiKit::ClickListeners clicks;
    Callback<> onScreenHide;
    Ref<SceneObject> rewardObject;

    AUTHORED_FIELDS(UiPopupUnlock, UiPopup, continueButton, openScreenSoundSettings, particles, animatorController,
                    screenAnimations, rewardImage, rewardRoot, rewardAmountText);
};

}  // namespace Kestro::Gui

namespace Drennick::Gui {

/// The game's unlock popup: a haptic as it shows, and a fade that covers its closing.
class CustomUiPopupUnlock : public Kestro::Gui::UiPopupUnlock {
protected:
    void OnActivated() override;

public:
    void OnItemHide(const Ref<Modules::UiKit::ScreenAnimations>& animations) override;

private:
    AUTHORED_FIELDS(CustomUiPopupUnlock, Kestro::Gui::UiPopupUnlock);
};

}  // namespace Drennick::Gui
