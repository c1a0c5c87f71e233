/*
 * Picks a segment's colour by wrapping round a list, and a prize by comparing one random number
 * with the running sums of the weights.
 */
#include "rewards/roulette/roulette_data.h"

namespace Kestro::Gui {

Color RouletteData::FindSegmentColor(std::size_t index) const {
    if (alternationSegmentColors.empty()) return Color::White();
    return alternationSegmentColors[index % alternationSegmentColors.size()];
}

RouletteSlot RouletteData::GetRandomSpinReward(const std::vector<RouletteSlot>& candidates) {
    std::vector<int> runningSums;
    int total = 0;
    for (const RouletteSlot& candidate : candidates) runningSums.push_back(total += candidate->weight);
    // Weights 2 and 3 give sums 2 and 5: a draw of 0 to 2 takes the first, 3 to 5 the second.
    const int drawn = randomizer.Range(0, total + 1);
    for (std::size_t index = 0; index < candidates.size(); ++index) {
        if (runningSums[index] >= drawn) return candidates[index];
    }
    throw NotSupportedError(fmt::format("Randomized reward is NULL in {}", AssetName()));
}

}  // namespace Kestro::Gui
