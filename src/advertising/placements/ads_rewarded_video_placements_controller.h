#pragma once

#include "advertising/vocabulary.h"

namespace Modules::Advertising {

/// Tells for a placement and a player level whether its offer is hidden, takes a video or is free.
class AdsRewardedVideoPlacementsController {
public:
    using SettingsByPlacement = OrderedMap<std::string, General::AbTestRvSettings>;

    explicit AdsRewardedVideoPlacementsController(SettingsByPlacement settings = {})
        : remoteRewardsSettings(std::move(settings)) {}

    static General::AbTestRvSettings DefaultRewardSettings() { return {}; }

    /// A placement without settings always takes a video.
    RewardedVideoPlacementSettings GetPlacementSettings(const std::string& placementName, int level) const;
    bool IsValidPlacement(const std::string& placementName) const {
        return remoteRewardsSettings.Contains(placementName);
    }
    /// -1 when the state never comes.
    int FindFirstPlacementLevel(const std::string& placementName, RewardedVideoShowingAdsState state) const;

private:
    RewardedVideoPlacementSettings GetPlacementSettingsResult(const std::string& placementName, int level) const;

    SettingsByPlacement remoteRewardsSettings;
};

}  // namespace Modules::Advertising
