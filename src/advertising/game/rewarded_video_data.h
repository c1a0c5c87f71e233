/*
 * Supplies the reward patterns of four placements from authored fields whose starting values come
 * from the factory. AdvertisingManager collects them through GetRewardsSettings while it reads its
 * A/B records.
 */
#pragma once

#include "advertising/vocabulary.h"

namespace Modules::Advertising {

/// The level patterns that the game's rewarded placements start from.
struct RewardSettingsFactory {
    using enum RewardedVideoShowingAdsState;

    static General::AbTestRvSettings CreateResultReward() { return {{}, {Rewarded}, 0}; }
    static General::AbTestRvSettings CreateBuilderDecorReward() { return {{}, {Rewarded}, 0}; }
    // Unlike the two patterns above, which hold Rewarded alone, this one puts it third in the
    // first list and fourth in the second, after None entries.
    static General::AbTestRvSettings CreatePowerMeter() {
        return {{None, None, Rewarded}, {None, None, None, Rewarded}, 0};
    }
};

/// At which levels each of the game's rewarded placements makes its offer.
class RewardedVideoData : public Asset, public General::IAbTestRewardSettingsData {
public:
    std::vector<General::RvPlacementAbTestData> GetRewardsSettings() const override {
        // The list is built on the first call and kept, so the authored values must be in place by
        // then; a later change to them does not reach it.
        if (rewardSettings.empty()) {
            rewardSettings = {{"ResultCoinsReward", resultSettings},
                              {"ResultStarsReward", resultSettings},
                              {"BuilderDecor", builderDecorSettings},
                              {"PowerMeterReward", powerMeterSettings}};
        }
        return rewardSettings;
    }

private:
    General::AbTestRvSettings builderDecorSettings = RewardSettingsFactory::CreateBuilderDecorReward();
    General::AbTestRvSettings resultSettings = RewardSettingsFactory::CreateResultReward();
    General::AbTestRvSettings powerMeterSettings = RewardSettingsFactory::CreatePowerMeter();

    mutable std::vector<General::RvPlacementAbTestData> rewardSettings;

    AUTHORED_FIELDS(RewardedVideoData, Asset, builderDecorSettings, resultSettings, powerMeterSettings);
};

}  // namespace Modules::Advertising
