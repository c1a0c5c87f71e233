#pragma once

#include "engine/engine.h"
#include "engine/ui/text/text.h"
#include "level_world/objects/coins_flight_controller.h"

namespace Kestro::Services {
class ICurrencyService;
class ISoundsService;
}  // namespace Kestro::Services

namespace Kestro::Gui {

/// A label that follows the player's coins by itself, and animates each change.
class AutomaticMoneyCounter : public Behaviour {
public:
    void SetAmount(int newAmount, bool shouldAnimate);
    /// Where gained coins fly from.
    void SetFlyAnimationRoot(const Ref<Transform>& root) { flyAnimationRoot = root; }
    bool IsAnimating() const;

    Event<Ref<AutomaticMoneyCounter>> AnimationFinished;

private:
    void OnCreated() override;
    void OnActivated() override;
    void OnFrame() override;

    void PlayFlyAnimation(const Callback<>& onFinish);
    void PlayChangeAnimation(int from, int to);

    Ref<Text> moneyLabel;
    Ref<Drennick::CoinsFlightController> flightController;
    Ref<Transform> flyAnimationRoot;

    Ref<Services::ICurrencyService> currencyService;
    Ref<Services::ISoundsService> soundsService;
    int savedAmount = 0;  ///< Shown, or being animated to.
    Vector3 initialScale{1};

    AUTHORED_FIELDS(AutomaticMoneyCounter, Behaviour, moneyLabel, flightController, flyAnimationRoot);
};

}  // namespace Kestro::Gui
