#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "ui/sound/ui_sound_player.h"

namespace Modules::UiKit {

/// A coin counter that bounces at a change, and can spray coins from a point into its icon.
class MoneyWidget : public Behaviour {
public:
    /// What the label says; 0 when that is no number.
    virtual int MoneyCount() const;
    virtual void SetMoneyCount(int value) { moneyText->SetText(std::to_string(value)); }
    virtual void SetValueWithBounce(int value);
    /// A count of 0 or less means the authored one.
    virtual void CreateVisualMoney(const Ref<Transform>& appearRoot, int count = 0);
    virtual void Initialize(int count) { SetMoneyCount(count); }

    Event<> OnFlightStart;
    Event<> OnFlightEnd;

protected:
    void OnDestroyed() override;

    /// Replaces the running burst, whose coins go with it.
    Sequence StartBurst();
    std::vector<Ref<Transform>> CreateCoins(Vector3 position, int count);
    Tween Scatter(const Ref<Transform>& coin);
    Tween FlyToIcon(const Ref<Transform>& coin);

    Ref<UiSoundPlayer> flightSoundPlayer;
    float appearDuration = 0.5f;
    std::vector<Ref<Transform>> burstCoins;

private:
    Ref<Text> moneyText;
    Ref<Transform> bounceRoot;
    Ref<Image> currencyIcon;
    Ref<SceneObject> visualMoneyTemplate;
    int visualMoneyCount = 0;
    float flightDuration = 0.5f;
    float radiusAppearMoney = 0.65f;  ///< In world units.

    Tween bounceTween;
    Sequence flightMoneySequence;

    AUTHORED_FIELDS(MoneyWidget, Behaviour, moneyText, bounceRoot, currencyIcon, flightSoundPlayer, visualMoneyTemplate,
                    visualMoneyCount, appearDuration, flightDuration, radiusAppearMoney);
};

}  // namespace Modules::UiKit
