#pragma once

#include "game_services/events/game_event.h"

namespace Kestro::Services {

/// How a chest was opened; analytics sends these names.
enum class ChestEventType { free = 0, reward = 1, keys = 2 };
ENUM_NAMES(ChestEventType, free, reward, keys);

struct ChestItemClaimInfo {
    ChestEventType chestEventType = ChestEventType::free;
    int chestCount = 0;  ///< Which opening this is, from 1.
    std::string rewardId;
};

/// The chest room and the single chest.
class ChestEvents {
public:
    /// A catalogue item's id, empty for an unknown one; "soft_250" for 250 coins.
    static std::string GetChestRewardId(const Gui::Reward& reward);

    void ClaimChestItem(const ChestItemClaimInfo& info) const { OnChestItemClaimed.Raise(info); }
    void BeginChestOpen() const { ChestOpenBegan.Raise(); }
    void PrepareUnlockItemPanelClose() const { UnlockItemPanelPreparingClose.Raise(); }
    void NineChestsAdReceiveKeys(TextArg adPlacement) const { NineChestsAdKeysReceived.Raise(adPlacement); }
    void NineChestsShowKey(int keyIndex) const { NineChestsKeyShowed.Raise(keyIndex); }
    void NineChestsClickSkip() const { NineChestsSkipClicked.Raise(); }

    GameEvent<const ChestItemClaimInfo&> OnChestItemClaimed;
    GameEvent<> ChestOpenBegan;
    GameEvent<> UnlockItemPanelPreparingClose;
    GameEvent<TextArg> NineChestsAdKeysReceived;
    GameEvent<int> NineChestsKeyShowed;
    GameEvent<> NineChestsSkipClicked;
};

}  // namespace Kestro::Services
