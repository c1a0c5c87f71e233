#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/graphics/image.h"
#include "ui/core/ui_base_item.h"
#include "ui/widgets/buttons/click_listeners.h"

namespace Modules::UiKit {

/// Asks for a rating in stars. Only the best one leads to the store.
class RateUsPopup : public UiPopup {
public:
    static constexpr int StartCountToSendRating = 5;

    struct StateButton {
        Ref<Button> activeButton;
        Ref<SceneObject> inactiveButtonRoot;

        AUTHORED_RECORD(StateButton, activeButton, inactiveButtonRoot);
    };

    struct StarButton {
        Ref<Button> button;
        Ref<Animator> bounceAnimator;
        Ref<Image> fillStar;

        AUTHORED_RECORD(StarButton, button, bounceAnimator, fillStar);
    };

    /// Once in the life of a profile. Both give whether the popup opened; only then will `OnExit` follow.
    static bool Show(const std::string& showReason);
    static bool ShowDefinitely(const std::string& showReason, bool native);

    static Event<>& OnExit() { return Slot<Shared>().OnExit; }
    /// Passes the show reason and the stars, which are 0 when the player declined.
    static Event<const std::string&, int>& OnRateUs() { return Slot<Shared>().OnRateUs; }

    virtual void ClosePopup(const std::string& result);

protected:
    void OnActivated() override;
    void OnDeactivated() override;
    void OnShow() override;

private:
    struct Shared {
        Event<> OnExit;
        Event<const std::string&, int> OnRateUs;
        std::string reason;
    };

    void OnStarted() override { SetCountStars(0); }

    void SetCountStars(int count);
    void StarButton_OnClick(int stars);
    void Rate();
    void Close();

    Ref<Button> closePopupButton;
    Ref<Button> nextStateButton;
    StateButton rateStateButton;
    std::vector<StarButton> starButtons;

    int currentRateStars = 0;
    ClickListeners clicks;

    AUTHORED_FIELDS(RateUsPopup, UiPopup, closePopupButton, nextStateButton, rateStateButton, starButtons);
};

}  // namespace Modules::UiKit
