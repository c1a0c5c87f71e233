#include "rewards/chests/chests_data.h"

namespace Drennick::Data::Chests {

void ChestsData::OnLoaded() {
    if (nineChestsSettings.commonPrizes.size() < 8) throw ContentError("The chest room needs at least 8 commonPrizes");
    // One weight for each row of three chests in the order of opening.
    if (nineChestsSettings.chanceWeights.size() != 3)
        throw ContentError("The chest room needs exactly 3 chanceWeights");
    if (singleChestSettings.rewards.empty()) throw ContentError("The single chest needs its rewards");
}

}  // namespace Drennick::Data::Chests
