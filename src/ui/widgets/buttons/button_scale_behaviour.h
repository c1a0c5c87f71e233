/*
 * Reacts to pointer events with a press or release animation and, if enabled, loops an idle pulse
 * between them. The pulse is re-evaluated on activation, when a flag changes, when the button's
 * interactable state changes and after a release. Deactivation and destruction stop whatever is
 * running.
 */
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "ui/widgets/buttons/scale_data.h"

namespace Kestro::Gui {

/// Squashes the button on its object while it is pressed, and may let it pulse in between.
class ButtonScaleBehaviour : public Behaviour,
                             public IPointerDownHandler,
                             public IPointerUpHandler,
                             public IPointerExitHandler {
public:
    bool IsEnabled() const { return isEnabled; }
    void SetIsEnabled(bool value);
    bool IsIdleBlocked() const { return isIdleBlocked; }
    void SetIsIdleBlocked(bool value);

    void OnPointerDown(const PointerEvent&) override {
        Animate(pointerDownScaleData, ButtonScaleState::AnimatingPointerDown);
    }
    void OnPointerUp(const PointerEvent&) override {
        Animate(pointerUpScaleData, ButtonScaleState::AnimatingPointerUp);
    }
    // Leaving the button counts as a release, even when no press came before.
    void OnPointerExit(const PointerEvent& event) override { OnPointerUp(event); }

private:
    // None also covers a button that is still held after its press animation has ended.
    enum class ButtonScaleState { None = 0, AnimatingPointerDown = 1, AnimatingPointerUp = 2, AnimatingIdle = 3 };

    // If the object has no Button, the other methods find it unset and nothing animates.
    void OnCreated() override { button = GetComponent<Button>(); }
    void OnActivated() override { UpdateIdleAnimation(); }
    void OnDeactivated() override { StopAnimation(); }
    void OnDestroyed() override { StopAnimation(); }
    void OnFrame() override;

    bool InteractionActive() const;
    // Null data plays nothing, but still stops the current animation.
    void Animate(const std::shared_ptr<ScaleData>& data, ButtonScaleState state);
    void UpdateIdleAnimation();
    void StopAnimation();
    Tween ScaleTo(const ScaleData& data);

    // When false, the animations also play while the button is not interactable.
    bool disableIfNotInteractable = true;
    std::shared_ptr<ScaleData> pointerDownScaleData;
    std::shared_ptr<ScaleData> pointerUpScaleData;
    std::shared_ptr<ScaleData> scaleUpIdleData;
    std::shared_ptr<ScaleData> scaleDownIdleData;
    // Needs both idle steps to be set.
    bool enableIdleAnimation = false;

    Ref<Button> button;
    ButtonScaleState currentState = ButtonScaleState::None;
    // The button's state at the last idle update, against which OnFrame compares.
    bool lastInteractableCheck = false;
    bool isIdleBlocked = false;
    bool isEnabled = true;

    AUTHORED_FIELDS(ButtonScaleBehaviour, Behaviour, disableIfNotInteractable, pointerDownScaleData, pointerUpScaleData,
                    scaleUpIdleData, scaleDownIdleData, enableIdleAnimation);
};

}  // namespace Kestro::Gui
