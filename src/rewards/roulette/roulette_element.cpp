/*
 * Fills one wheel segment from the slot it is given and switches its parts between available and
 * claimed. Initialize stores the slot and RefreshVisual reads its isActive later, so Initialize
 * has to come first.
 */
#include "rewards/roulette/roulette_element.h"

#include "engine/particles/particle_system.h"
#include "rewards/roulette/roulette_util.h"

namespace Kestro::Gui {

void RouletteElement::OnActivated() {
    if (idleRewardEffect) idleRewardEffect->Stop();
}

void RouletteElement::Initialize(RouletteSlot rouletteRewardContainer) {
    container = std::move(rouletteRewardContainer);
    const Reward& reward = *container->reward;
    // A prize without a picture shows the authored one.
    if (!authoredIcon) authoredIcon = activeIcon->GetSprite();
    const auto active = reward.Icon();
    const auto claimed = reward.InactiveIcon();
    activeIcon->SetSprite(active ? active : authoredIcon);
    // Runs after the active image is set, because a prize without a claimed picture borrows
    // whatever that image now shows.
    claimedIcon->SetSprite(claimed ? claimed : activeIcon->GetSprite());
    const bool isCurrency = reward.Type == RewardType::Currency;
    RouletteUtil::SetObjectActive(textInfo->GetObject(), isCurrency);
    // Other prizes leave the old text in place, as its object is hidden.
    if (isCurrency) textInfo->SetText(std::to_string(reward.Amount));
}

void RouletteElement::RefreshVisual() {
    RouletteUtil::SetObjectActive(availableRoot, container->isActive);
    RouletteUtil::SetObjectActive(claimedRoot, !container->isActive);
}

void RouletteElement::ShowWinEffect() {
    if (idleRewardEffect) idleRewardEffect->Play();
}

void RouletteElement::HideWinEffect() {
    if (idleRewardEffect) idleRewardEffect->Stop();
}

}  // namespace Kestro::Gui
