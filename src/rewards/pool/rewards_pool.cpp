/*
 * Implements the rewards pool: draws entries from named lists for a key, and records what is
 * received, reserved and selected. A draw over several lists picks a list by rotation and runs the
 * single-list draw, which looks at the key's reservation before it calls the overridable scan. The
 * marks are loaded from the state service at first use, and the methods that change them save them
 * again.
 */
#include "rewards/pool/rewards_pool.h"

#include "framework/persistence/data_state_service.h"
#include "rewards/pool/content_database.h"

namespace Kestro::Gui {

using Modules::General::DataStateService;

void RewardInfo::ReadData(const DataValue& data, Reader& reader) {
    // Anything but plain text is read field by field. Plain text is the id alone, and the other
    // fields keep their values.
    if (!data.IsText()) return reader.ReadFields(FieldsOf(*this), data);
    id = data.AsText();
}

// An empty list counts as received.
bool IsListReceived(IRewardsPool& pool, const std::string& list) {
    return std::ranges::all_of(pool.Rewards().At(list),
                               [&](const RewardInfo& entry) { return pool.IsReceived(entry.id); });
}

// Searches in a circle from the one after the last: with a count of 3 and a last of 1 it tries 2,
// 0, 1. If all are finished it returns where it started, here 2. The count must not be zero, since
// the result is taken modulo it.
std::size_t NextUnfinished(std::size_t count, int last, const std::function<bool(std::size_t)>& isFinished) {
    const std::size_t start = last < 0 ? 0 : static_cast<std::size_t>(last) + 1;
    std::size_t step = 0;
    while (step < count && isFinished((start + step) % count)) ++step;
    return (start + step) % count;
}

Ref<IRewardsPool> RewardsPool::Service() {
    return Modules::General::Services::GetService<IRewardsPool>();
}

// The first list in the pools' order that holds the skin sets the price, even if a later one holds
// it too. Zero means that no list has it.
int RewardsPool::GetSkinUnlockPrice(const IRewardsPool& pool, const std::string& skinId) {
    for (const auto& [name, settings] : pool.PoolsList()) {
        const std::vector<RewardInfo>* list = pool.Rewards().Find(name);
        if (list && std::ranges::count(*list, skinId, &RewardInfo::id) > 0) return settings.unlockPrice;
    }
    return 0;
}

RewardsPoolSavedData& RewardsPool::SavedData() {
    // Loaded once; later calls give the same copy in memory.
    if (!savedData) savedData = DataStateService::Instance()->Get<RewardsPoolSavedData>(PoolDraws::SavedDataKey());
    return *savedData;
}

void RewardsPool::SaveData() {
    DataStateService::Instance()->Set(PoolDraws::SavedDataKey(), SavedData());
}

std::vector<RewardInfo> RewardsPool::GetReceivedRewards(const ListNames& fromLists) {
    return PoolDraws::ReceivedOf(SavedData(), Rewards(), fromLists);
}

// The first key's draw settles the list, and the other keys draw from that same list. The result
// has one slot for each key, in order, and a slot stays empty when its draw fails.
std::vector<DrawnReward> RewardsPool::GetNextRewards(const ListNames& fromLists, bool dontReserve,
                                                     const std::vector<std::string>& metas) {
    if (metas.empty() || fromLists.empty()) return {};
    std::vector<DrawnReward> drawn(metas.size());
    // Reserves even when the caller wants no reservations, so that they stand while the later
    // slots are drawn; the loop at the end releases them.
    drawn.front() = GetNextReward(metas.front(), fromLists, false, false);
    if (!drawn.front()) return drawn;

    // A draw that honours a reservation leaves the key's loop as it was, perhaps unset.
    const int loop = std::clamp(SavedData().GetCurrentLoop(metas.front()), 0, static_cast<int>(fromLists.size()) - 1);
    // With three lists, an unset loop of -1 gives the first list and a stored 5 gives the last.
    const std::string& list = fromLists[static_cast<std::size_t>(loop)];
    for (std::size_t slot = 1; slot < metas.size(); ++slot)
        drawn[slot] = GetNextReward(metas[slot], list, false, false);
    for (const DrawnReward& reward : drawn) {
        if (reward && dontReserve) UnreserveReward(reward->id);
    }
    return drawn;
}

DrawnReward RewardsPool::GetNextReward(const std::string& meta, const ListNames& fromLists, bool skipReserved,
                                       bool dontReserve) {
    const auto draw = [&](const std::string& list) { return GetNextReward(meta, list, skipReserved, dontReserve); };
    return PoolDraws::FromLists(SavedData(), meta, fromLists, draw, [this] { SaveData(); });
}

DrawnReward RewardsPool::GetNextReward(const std::string& meta, const std::string& fromList, bool skipReserved,
                                       bool dontReserve) {
    const std::vector<RewardInfo>& list = PoolDraws::Require(Rewards(), fromList);
    const auto scan = [&] {
        const DrawnReward reward = Scan(meta, list);
        // Reserving belongs to the scan, so a reservation that is honoured instead is not written
        // again.
        if (reward && !dontReserve) ReserveReward(meta, reward->id);
        return reward;
    };
    return PoolDraws::FromList(SavedData(), meta, list, skipReserved, scan, [this] { SaveData(); });
}

// Gives the first entry that qualifies, in list order. A subclass may override this to choose
// differently, while reservations and skips stay with the caller.
DrawnReward RewardsPool::Scan(const std::string& meta, const std::vector<RewardInfo>& list) {
    const auto found = std::ranges::find_if(list, [&](const RewardInfo& reward) { return Qualifies(reward, meta); });
    return found == list.end() ? std::nullopt : DrawnReward(*found);
}

// An entry must be active, unmarked and known to the catalogue, so an id without an item is not
// offered.
bool RewardsPool::CanBeReceived(const RewardInfo& reward) {
    return reward.isActive && !SavedData().IsReceived(reward.id) && !SavedData().IsSkipped(reward.id) &&
           IContentDatabase::Service()->Get(reward.id);
}

void RewardsPool::MarkAsReceived(const std::string& id) {
    // Dropped even when the id was received before, as the early return comes after it.
    UnreserveReward(id);
    if (SavedData().IsReceived(id)) return;
    SavedData().received.push_back(id);
    SaveData();
    // Raised after the save, so listeners find the mark in place, and only for an id that was not
    // yet received.
    Received.Raise(id);
}

void RewardsPool::MarkAsNotReceived(const std::string& id) {
    // Listeners are not told when a mark is taken back.
    SavedData().Unreceive(id);
    SaveData();
}

void RewardsPool::MarkAllAsNotReceived() {
    // Reservations, skips, loops and selections survive this.
    SavedData().received.clear();
    SaveData();
}

void RewardsPool::ReserveReward(const std::string& meta, const std::string& id) {
    // Replaces what the key had reserved before.
    SavedData().reserved.Set(meta, id);
    SaveData();
}

void RewardsPool::UnreserveReward(const std::string& id) {
    if (SavedData().Unreserve(id)) SaveData();
}

void RewardsPool::SetSelectedItem(const std::string& meta, const std::string& id) {
    // One selection for each key; neither the received marks nor the reservations are consulted or
    // changed.
    SavedData().selected.Set(meta, id);
    SaveData();
}

}  // namespace Kestro::Gui
