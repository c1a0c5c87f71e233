#pragma once

#include "engine/render/sprite.h"
#include "framework/startup/init_queue_service_attribute.h"
#include "rewards/pool/pool_marks.h"

namespace Kestro::Gui {

/// One entry of a list. In data: its id alone, or a record.
struct RewardInfo {
    const std::string& Id() const { return id; }
    bool IsActive() const { return isActive; }
    void ReadData(const DataValue& data, Reader& reader);

    std::string id;
    bool isActive = true;  ///< An inactive entry is never handed out.

    AUTHORED_RECORD(RewardInfo, id, isActive);
};

/// How the collection shows one list.
struct PoolSettings {
    int Order() const { return order; }
    const std::shared_ptr<Sprite>& Icon() const { return icon; }
    int UnlockPrice() const { return unlockPrice; }
    bool IsVisibleInGallery() const { return isVisibleInGallery; }
    bool IsPurchasableInGallery() const { return isPurchasableInGallery; }
    bool IsItemsSelectable() const { return isItemsSelectable; }

    int order = 0;
    std::shared_ptr<Sprite> icon;
    int unlockPrice = 0;
    bool isVisibleInGallery = false;
    bool isPurchasableInGallery = false;
    bool isItemsSelectable = false;

    AUTHORED_RECORD(PoolSettings, order, icon, unlockPrice, isVisibleInGallery, isPurchasableInGallery,
                    isItemsSelectable);
};

struct RewardsPoolSavedData : PoolMarks {
    std::string GetSelectedItem(const std::string& meta) const { return selected.GetOr(meta); }

    OrderedMap<std::string, std::string> selected;

    AUTHORED_RECORD(RewardsPoolSavedData, reserved, selected, received, skipped, loops);
};

using ListNames = std::vector<std::string>;
using RewardLists = OrderedMap<std::string, std::vector<RewardInfo>>;
using DrawnReward = std::optional<RewardInfo>;

/// The one authority on which collectibles are received, promised to an offer, or selected. Changes are saved at once.
class IRewardsPool {
public:
    virtual ~IRewardsPool() = default;

    virtual const RewardLists& Rewards() const = 0;
    virtual const OrderedMap<std::string, PoolSettings>& PoolsList() const = 0;
    virtual const std::vector<std::string>& InitiallyOpenedRewardsIds() const = 0;
    virtual std::vector<RewardInfo> GetReceivedRewards(const ListNames& fromLists) = 0;
    /// One draw for each key, all from one list. Empty when there are no keys or no lists.
    virtual std::vector<DrawnReward> GetNextRewards(const ListNames& fromLists, bool dontReserve,
                                                    const std::vector<std::string>& metas) = 0;
    virtual DrawnReward GetNextReward(const std::string& meta, const ListNames& fromLists, bool skipReserved = false,
                                      bool dontReserve = false) = 0;
    virtual DrawnReward GetNextReward(const std::string& meta, const std::string& fromList, bool skipReserved = false,
                                      bool dontReserve = false) = 0;
    virtual bool HasRewardFor(const std::string& meta, const std::string& fromList) = 0;
    virtual bool IsReceived(const std::string& id) = 0;
    /// Does not look at reservations.
    virtual bool CanBeReceived(const RewardInfo& reward) = 0;
    virtual void MarkAsReceived(const std::string& id) = 0;
    virtual void MarkAsNotReceived(const std::string& id) = 0;
    virtual void MarkAllAsNotReceived() = 0;
    virtual void ReserveReward(const std::string& meta, const std::string& id) = 0;
    virtual void UnreserveReward(const std::string& id) = 0;
    /// Empty when nothing is selected.
    virtual std::string GetSelectedItem(const std::string& meta) = 0;
    virtual void SetSelectedItem(const std::string& meta, const std::string& id) = 0;
    virtual void SetPoolFromAbTest(RewardLists abData) = 0;
    /// The price of the first list that holds the skin; 0 when none does.
    virtual int GetSkinUnlockPrice(const std::string& skinId) const = 0;

    Event<const std::string&> Received;
};

/// Every entry of the list is received.
bool IsListReceived(IRewardsPool& pool, const std::string& list);

/// The first index after `last`, going round, that is not finished; the one straight after `last` when all are.
std::size_t NextUnfinished(std::size_t count, int last, const std::function<bool(std::size_t)>& isFinished);

/// Draws the first entry of a list that is free.
class RewardsPool : public Asset, public IRewardsPool {
public:
    static Modules::General::InitQueueServiceAttribute InitQueueService() {
        return {700, Modules::General::Ioc::TypeOf<IRewardsPool>()};
    }
    /// The locator's pool.
    static Ref<IRewardsPool> Service();
    static int GetSkinUnlockPrice(const IRewardsPool& pool, const std::string& skinId);

    const RewardLists& Rewards() const override { return rewardsOverride ? *rewardsOverride : rewards; }
    const OrderedMap<std::string, PoolSettings>& PoolsList() const override { return poolsSettings; }
    const std::vector<std::string>& InitiallyOpenedRewardsIds() const override {
        return initiallyOpenedRewardsIdsOverride ? *initiallyOpenedRewardsIdsOverride : initiallyOpenedRewardsIds;
    }
    // These two replace the authored values for the rest of the run.
    virtual void SetRewards(RewardLists value) { rewardsOverride = std::move(value); }
    virtual void SetInitiallyOpenedRewardsIds(std::vector<std::string> value) {
        initiallyOpenedRewardsIdsOverride = std::move(value);
    }
    virtual RewardsPoolSavedData& SavedData();

    std::vector<RewardInfo> GetReceivedRewards(const ListNames& fromLists) override;
    std::vector<DrawnReward> GetNextRewards(const ListNames& fromLists, bool dontReserve,
                                            const std::vector<std::string>& metas) override;
    DrawnReward GetNextReward(const std::string& meta, const ListNames& fromLists, bool skipReserved = false,
                              bool dontReserve = false) override;
    DrawnReward GetNextReward(const std::string& meta, const std::string& fromList, bool skipReserved = false,
                              bool dontReserve = false) override;
    bool HasRewardFor(const std::string& meta, const std::string& fromList) override {
        return GetNextReward(meta, fromList, false, true).has_value();
    }
    bool IsReceived(const std::string& id) override { return SavedData().IsReceived(id); }
    bool CanBeReceived(const RewardInfo& reward) override;
    void MarkAsReceived(const std::string& id) override;
    void MarkAsNotReceived(const std::string& id) override;
    void MarkAllAsNotReceived() override;
    void ReserveReward(const std::string& meta, const std::string& id) override;
    void UnreserveReward(const std::string& id) override;
    std::string GetSelectedItem(const std::string& meta) override { return SavedData().GetSelectedItem(meta); }
    void SetSelectedItem(const std::string& meta, const std::string& id) override;
    void SetPoolFromAbTest(RewardLists abData) override { SetRewards(std::move(abData)); }
    int GetSkinUnlockPrice(const std::string& skinId) const override { return GetSkinUnlockPrice(*this, skinId); }

protected:
    virtual void SaveData();
    /// The entry that a draw for `meta` takes from `list`.
    virtual DrawnReward Scan(const std::string& meta, const std::vector<RewardInfo>& list);
    bool Qualifies(const RewardInfo& reward, const std::string& meta) {
        return CanBeReceived(reward) && !SavedData().IsReservedByOther(reward.id, meta);
    }

    std::vector<std::string> initiallyOpenedRewardsIds;

private:
    OrderedMap<std::string, PoolSettings> poolsSettings;
    RewardLists rewards;  ///< Each list is in the order of preference.
    std::optional<RewardLists> rewardsOverride;
    std::optional<std::vector<std::string>> initiallyOpenedRewardsIdsOverride;
    std::optional<RewardsPoolSavedData> savedData;

    AUTHORED_FIELDS(RewardsPool, Asset, poolsSettings, rewards, initiallyOpenedRewardsIds);
};

}  // namespace Kestro::Gui
