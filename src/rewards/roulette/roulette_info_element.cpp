/*
 * Shows a reward by turning on the visual of its kind and turning off the rest, then choosing the
 * available or claimed part and the text. SetupReward must have supplied the reward before
 * RefreshVisual asks for its type.
 */
#include "rewards/roulette/roulette_info_element.h"

namespace Drennick::Roulette {

void RouletteElement::RefreshVisual() {
    const RouletteRewardType type = rewardInfo->Type();
    for (const RewardVisual& visual : rewardVisuals) {
        if (visual.root) RouletteUtil::SetObjectActive(visual.root, visual.type == type);
    }
    const auto shown = std::ranges::find(rewardVisuals, type, &RewardVisual::type);
    // A kind without an authored visual ends here, with the roots of the other kinds hidden.
    if (shown == rewardVisuals.end()) return;
    const bool isAvailable = rewardInfo->IsAvailable();
    if (shown->availableRoot) RouletteUtil::SetObjectActive(shown->availableRoot, isAvailable);
    if (shown->claimedRoot) RouletteUtil::SetObjectActive(shown->claimedRoot, !isAvailable);
    if (!shown->textInfo) return;
    const auto* currency = dynamic_cast<const CurrencyRouletteRewardInfo*>(rewardInfo.get());
    // Other kinds get an empty text, so an earlier amount does not stay.
    shown->textInfo->SetText(currency ? currency->UiRewardText() : "");
}

void RouletteElement::ShowWinEffect() {
    if (idleRewardEffect) idleRewardEffect->Play();
}

void RouletteElement::HideWinEffect() {
    if (idleRewardEffect) idleRewardEffect->Stop();
}

}  // namespace Drennick::Roulette
