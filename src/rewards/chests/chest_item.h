#pragma once

#include "engine/particles/particle_system.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"

namespace Kestro::Gui {

class ChestAnimator;

enum class ChestItemState { Closed = 0, Opening = 1, Opened = 2 };
ENUM_NAMES(ChestItemState, Closed, Opening, Opened);

/// One chest of the chest room: it appears, takes a tap, opens and shows its prize.
class ChestItem : public Behaviour {
public:
    void Initialize();
    /// The chest takes taps only once its appearance has played.
    void TurnOffButtonUntilAnimationEvent();
    /// `amount` 0 shows `prize` as a collectible, any other as coins. `onAnimationOpened` runs once the lid is up.
    void Open(std::shared_ptr<Sprite> prize, Callback<> onAnimationOpened, int amount);

    ChestItemState State() const { return state; }
    void SetState(ChestItemState value) { state = value; }
    bool IsOpening() const { return state == ChestItemState::Opening; }
    const Ref<Button>& GetButton() const { return button; }
    const Ref<Gui::ChestAnimator>& ChestAnimator() const { return chestAnimator; }

private:
    static constexpr float openDuration = 1;

    void OnDestroyed() override;
    void ShowPrize(const std::shared_ptr<Sprite>& prize, int amount);
    void SetButtonInteractable(bool value);

    Ref<Gui::ChestAnimator> chestAnimator;
    Ref<Image> prizeIcon;
    Ref<Text> coinsAmount;
    Ref<Image> coinsImage;
    Ref<ParticleSystem> confetti;
    Ref<Button> button;
    Ref<Transform> prizeTransform;
    float prizeShowDuration = 1;

    ChestItemState state = ChestItemState::Closed;

    AUTHORED_FIELDS(ChestItem, Behaviour, chestAnimator, prizeIcon, coinsAmount, coinsImage, confetti, button,
                    prizeTransform, prizeShowDuration);
};

}  // namespace Kestro::Gui
