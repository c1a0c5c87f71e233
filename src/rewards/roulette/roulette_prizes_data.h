#pragma once

#include "engine/engine.h"

namespace Drennick::Data::Roulette {

/// The pool lists of one collectible's slot.
struct RewardTypes {
    std::vector<std::string> strings;

    AUTHORED_RECORD(RewardTypes, strings);
};

/// The prizes of the game's wheel. Content calls it `RoulettePrizesData`.
class RouletteData : public Asset {
public:
    /// By slot; those past the fourth stand in for collectibles that have run out.
    const std::vector<int>& CoinRewards() const { return coinRewards; }
    const std::vector<std::string>& GetRewardsType(int index) const {
        return itemsTypeRewards.at(static_cast<std::size_t>(index)).strings;
    }

    std::vector<RewardTypes> itemsTypeRewards;

private:
    std::vector<int> coinRewards{0, 0, 0, 0};

    AUTHORED_FIELDS(RouletteData, Asset, coinRewards, itemsTypeRewards);
};

}  // namespace Drennick::Data::Roulette
