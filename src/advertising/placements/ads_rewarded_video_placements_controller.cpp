/*
 * Works out the offer for a placement at a player level. Levels go through the main list once and
 * then round the loop list; a placement without settings gets the default result before any level
 * is checked.
 */
#include "advertising/placements/ads_rewarded_video_placements_controller.h"

namespace Modules::Advertising {

RewardedVideoPlacementSettings AdsRewardedVideoPlacementsController::GetPlacementSettings(
    const std::string& placementName, int level) const {
    return IsValidPlacement(placementName) ? GetPlacementSettingsResult(placementName, level)
                                           : RewardedVideoPlacementSettings();
}

RewardedVideoPlacementSettings AdsRewardedVideoPlacementsController::GetPlacementSettingsResult(
    const std::string& placementName, int level) const {
    if (level <= 0) throw ArgumentError("Not valid level for " + placementName);
    const auto& [main, loop, reward] = remoteRewardsSettings.At(placementName);
    // Levels count from 1 and the lists from 0; the check above keeps this from wrapping around.
    const std::size_t index = level - 1;
    if (index < main.size()) return {main[index], reward};
    if (loop.empty()) return {RewardedVideoShowingAdsState::None, reward};
    // With 3 main and 2 loop entries, level 7 has index 6, and (6 - 3) % 2 = 1 picks the second
    // loop entry.
    return {loop[(index - main.size()) % loop.size()], reward};
}

int AdsRewardedVideoPlacementsController::FindFirstPlacementLevel(const std::string& placementName,
                                                                  RewardedVideoShowingAdsState state) const {
    const General::AbTestRvSettings* settings = remoteRewardsSettings.Find(placementName);
    if (!settings) return -1;
    std::vector<RewardedVideoShowingAdsState> states = settings->RewardedMain;
    // One round of the loop is enough, as later rounds repeat it.
    std::ranges::copy(settings->RewardedLoop, std::back_inserter(states));
    const auto found = std::ranges::find(states, state);
    return found == states.end() ? -1 : static_cast<int>(found - states.begin()) + 1;
}

}  // namespace Modules::Advertising
