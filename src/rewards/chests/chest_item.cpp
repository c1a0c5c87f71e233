/*
 * Takes a chest from closed through opening to opened, then grows its prize into view. The opening
 * is timed by openDuration and not by the animator.
 */
#include "rewards/chests/chest_item.h"

#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "rewards/chests/chest_animator.h"

namespace Kestro::Gui {

void ChestItem::Initialize() {
    chestAnimator->Initialize();
    state = ChestItemState::Closed;
    coinsImage->GetObject()->SetActive(false);
    coinsAmount->GetObject()->SetActive(false);
    prizeIcon->GetObject()->SetActive(false);
}

void ChestItem::TurnOffButtonUntilAnimationEvent() {
    SetButtonInteractable(false);
    // This replaces any earlier callback; the button stays off until the appearance state is left.
    chestAnimator->AppearanceExit = {this, [this] { SetButtonInteractable(true); }};
}

void ChestItem::Open(std::shared_ptr<Sprite> prize, Callback<> onAnimationOpened, int amount) {
    // A missing prize falls back to the icon's present sprite.
    if (!prize) prize = prizeIcon->GetSprite();
    SetButtonInteractable(false);
    chestAnimator->Open();
    state = ChestItemState::Opening;
    Tween::DelayedCall(this, openDuration, [this, prize, onAnimationOpened, amount] {
        state = ChestItemState::Opened;
        confetti->Play();
        // The caller hears of the opening after the state has changed but before the prize is
        // shown.
        onAnimationOpened();
        ShowPrize(prize, amount);
    }).SetTarget(this);
}

void ChestItem::ShowPrize(const std::shared_ptr<Sprite>& prize, int amount) {
    prizeTransform->SetLocalScale(Vector3(0));
    // An amount of 250 shows "250" with the sprite as the coin image; 0 shows the sprite alone as
    // the icon.
    if (amount != 0) {
        coinsAmount->SetText(std::to_string(amount));
        coinsAmount->GetObject()->SetActive(true);
        coinsImage->SetSprite(prize);
        coinsImage->GetObject()->SetActive(true);
    } else {
        prizeIcon->SetSprite(prize);
        prizeIcon->GetObject()->SetActive(true);
    }
    Tween::Scale(this, prizeTransform, 1, prizeShowDuration).SetTarget(this);
}

void ChestItem::SetButtonInteractable(bool value) {
    button->SetInteractable(value);
}

void ChestItem::OnDestroyed() {
    // Both tweens carry this target, so neither can call into a destroyed chest.
    Tween::KillByTarget(this);
    Behaviour::OnDestroyed();
}

}  // namespace Kestro::Gui
