#pragma once

#include "engine/engine.h"

namespace Kestro::Gui {

enum class MetaActionType {
    Undefined = 0,
    ChestFree = 1,
    ChestRewarded = 2,
    RateUs = 3,
    Building = 5,
    Roulette = 6,
    ThreeItemsShop = 7,
    UnlockInterstitial = 8
};
ENUM_NAMES(MetaActionType, Undefined, ChestFree, ChestRewarded, RateUs, Building, Roulette, ThreeItemsShop,
           UnlockInterstitial);

/// After which levels one action falls due. Level 0 is the first start of the game.
struct MetaActionConfig {
    MetaActionType type = MetaActionType::Undefined;
    std::vector<int> actionLevelNumbers;
    int repeatActionRate = -1;  ///< Every so many levels after the last listed one; -1 for never.

    AUTHORED_RECORD(MetaActionConfig, type, actionLevelNumbers, repeatActionRate);
};

struct MetaActionsData {
    std::vector<MetaActionConfig> actions;

    AUTHORED_RECORD(MetaActionsData, actions);
};

/// The schedule of the offers between levels. The order of its rows is the order of the offers.
class MetaActionsDataConfig : public Asset {
public:
    const MetaActionsData& ActionsData() const { return actions; }

    static bool ValidateMetaActions(const MetaActionsData& data) { return ValidateData(data, false); }
    /// Whether every type has exactly one row, and every row a level.
    static bool ValidateData(const MetaActionsData& data, bool logErrors);

private:
    MetaActionsData actions;

    AUTHORED_FIELDS(MetaActionsDataConfig, Asset, actions);
};

}  // namespace Kestro::Gui
