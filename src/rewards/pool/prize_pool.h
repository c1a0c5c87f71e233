/*
 * Draws prizes from named lists and keeps a record of which were received, promised or passed
 * over. A draw over several lists lets the shared rules choose the list and runs the single-list
 * draw for each try; that one looks at the key's reservation first and scans the list after. The
 * record is loaded at first use, changed in memory and handed back to the state service after a
 * change. At start-up the pool registers itself as the implementation of its contract.
 */
#pragma once

#include "framework/persistence/data_state_service.h"
#include "framework/services.h"
#include "framework/singletons/scriptable_singleton.h"
#include "rewards/pool/pool_marks.h"
#include "rewards/pool/prize_info.h"

namespace Kestro::Gui {


// The record stored under the shared key. It adds no fields, only the way to read and write those
// of the marks.
struct PrizePoolSavedData : PoolMarks {
    AUTHORED_RECORD(PrizePoolSavedData, reserved, received, skipped, loops);
};

/// Named lists of any kind of prize. Every draw either reserves its prize or marks it as received.
template <class TList, class TPrizeInfo>
class IPrizePool {
public:
    using Lists = OrderedMap<TList, std::vector<TPrizeInfo>>;
    using AbData = OrderedMap<std::string, std::vector<std::string>>;
    using Drawn = std::optional<TPrizeInfo>;

    virtual ~IPrizePool() = default;

    virtual const Lists& Rewards() const = 0;
    virtual std::vector<TList> PoolsList() const = 0;
    virtual std::vector<TPrizeInfo> GetReceivedRewards(const std::vector<TList>& fromLists) = 0;
    virtual Drawn GetNextPrize(const std::string& meta, const std::vector<TList>& fromLists, bool markAsReceived, bool skipReserved) = 0;
    virtual Drawn GetNextPrize(const std::string& meta, const TList& fromList, bool markAsReceived, bool skipReserved) = 0;
    virtual bool IsReceived(const TPrizeInfo& prize) = 0;
    virtual bool CanBeReceived(const TPrizeInfo& prize) = 0;
    /// Counts: a prize that was received twice must be taken back twice.
    virtual void MarkAsReceived(const TPrizeInfo& prize) = 0;
    virtual void MarkAsNotReceived(const TPrizeInfo& prize) = 0;
    virtual void MarkAllAsNotReceived() = 0;
    virtual void ReserveReward(const std::string& meta, const TPrizeInfo& prize) = 0;
    virtual void UnreserveReward(const TPrizeInfo& prize) = 0;
    virtual void SetPoolFromAbTest(const AbData& abData) = 0;
};

/// The forerunner of `RewardsPool`. The two save under one key, so a game must start only one of them.
template <class TList, class TPrizeInfo>
class PrizePool : public Modules::General::ScriptableSingleton<PrizePool<TList, TPrizeInfo>>, public IPrizePool<TList, TPrizeInfo>, public Modules::General::IInitializableService {
public:
    using Contract = IPrizePool<TList, TPrizeInfo>;
    using Drawn = typename Contract::Drawn;

    static constexpr int Order = 700;
    static constexpr int ServiceId = 700;

    static Modules::General::InitQueueServiceAttribute InitQueueService() { return {Order}; }

    // An override replaces the authored lists as a whole: a list that it lacks is not looked up
    // among the authored ones.
    const typename Contract::Lists& Rewards() const final { return prizePoolsOverride ? *prizePoolsOverride : prizePools; }
    std::vector<TList> PoolsList() const final { return Rewards().Keys(); }
    std::vector<TPrizeInfo> GetReceivedRewards(const std::vector<TList>& fromLists) override { return PoolDraws::ReceivedOf(SavedData(), Rewards(), fromLists); }

    Drawn GetNextPrize(const std::string& meta, const std::vector<TList>& fromLists, bool markAsReceived, bool skipReserved) override {
        // Each try goes through the single-list overload with the same key and flags, so
        // reservations and skips are handled there and only the choice of list happens here.
        const auto draw = [&](const TList& list) { return GetNextPrize(meta, list, markAsReceived, skipReserved); };
        return PoolDraws::FromLists(SavedData(), meta, fromLists, draw, [this] { SaveData(); });
    }

    Drawn GetNextPrize(const std::string& meta, const TList& fromList, bool markAsReceived, bool skipReserved) override {
        // A name that is in none of the current lists throws instead of counting as an empty list.
        const std::vector<TPrizeInfo>& list = PoolDraws::Require(Rewards(), fromList);
        const auto scan = [&]() -> Drawn {
            for (const TPrizeInfo& prize : list) {
                // Takes the first prize in list order that is neither received nor skipped nor
                // promised to another key. With a received, b promised to another key and c free,
                // the scan gives c.
                if (!CanBeReceived(prize) || SavedData().IsReservedByOther(prize.Id(), meta)) continue;
                markAsReceived ? MarkAsReceived(prize) : ReserveReward(meta, prize);
                return prize;
            }
            return std::nullopt;
        };
        // When the scan finds nothing, the list's skipped prizes are given back and it runs again,
        // so the lambda must be callable more than once.
        return PoolDraws::FromList(SavedData(), meta, list, skipReserved, scan, [this] { SaveData(); });
    }

    bool IsReceived(const TPrizeInfo& prize) final { return SavedData().IsReceived(prize.Id()); }
    bool CanBeReceived(const TPrizeInfo& prize) override { return !IsReceived(prize) && !SavedData().IsSkipped(prize.Id()); }

    void MarkAsReceived(const TPrizeInfo& prize) override {
        // A received prize must not stay promised, so its reservation goes first.
        UnreserveReward(prize);
        SavedData().received.push_back(prize.Id());
        SaveData();
    }

    void MarkAsNotReceived(const TPrizeInfo& prize) final {
        // Takes out one occurrence, and saves even when there was none.
        SavedData().Unreceive(prize.Id());
        SaveData();
    }

    void MarkAllAsNotReceived() override {
        // Reservations, skips and the keys' places in the rotation stay as they are.
        SavedData().received.clear();
        SaveData();
    }

    void ReserveReward(const std::string& meta, const TPrizeInfo& prize) override {
        // A key holds one promise at a time, so this replaces an earlier one.
        SavedData().reserved.Set(meta, prize.Id());
        SaveData();
    }

    void UnreserveReward(const TPrizeInfo& prize) override {
        // Saves only when there was a reservation to drop.
        if (SavedData().Unreserve(prize.Id())) SaveData();
    }

    // Test data is ignored here; a pool that supports it overrides this, as the pool of ids below
    // does.
    void SetPoolFromAbTest(const typename Contract::AbData&) override {}

    void InitializeService(Modules::General::Ioc::IServiceContainer& container, Callback<> onCompleteCallback, ErrorCallback) override {
        // Binds this very object to the contract, so that whoever resolves the contract shares its
        // marks. Nothing is waited for, so completion is reported at once.
        Modules::General::Ioc::CreateService<PrizePool>(container).template BindTo<Contract>().SetImplementationInstance(Ref<Object>(this)).AsSingleton();
        onCompleteCallback();
    }

protected:
    // Unset means the authored lists apply. Once set, even an empty map hides them.
    std::optional<typename Contract::Lists> prizePoolsOverride;

private:
    // Reads the stored record once and works on that copy from then on, so a later change made to
    // the stored record elsewhere is not picked up.
    PrizePoolSavedData& SavedData() {
        if (!savedData) savedData = Modules::General::DataStateService::Instance()->Get<PrizePoolSavedData>(PoolDraws::SavedDataKey());
        return *savedData;
    }
    void SaveData() { Modules::General::DataStateService::Instance()->Set(PoolDraws::SavedDataKey(), SavedData()); }

    typename Contract::Lists prizePools;
    std::optional<PrizePoolSavedData> savedData;

    // Only the lists are authored; the override and the marks belong to the running game.
    AUTHORED_FIELDS(PrizePool, Asset, prizePools);
};

using SimplePrizePool = PrizePool<std::string, SimplePrizeInfo>;

/// A prize pool of ids.
class PrizePoolManager : public SimplePrizePool {
public:
    void SetPoolFromAbTest(const AbData& abData) override {
        // Starts from an empty map, so lists from an earlier call do not linger. Each id then
        // becomes a prize of its own: a list with ids x and y gives two prizes.
        prizePoolsOverride.emplace();
        for (const auto& [name, ids] : abData) prizePoolsOverride->Set(name, {ids.begin(), ids.end()});
    }

    AUTHORED_FIELDS(PrizePoolManager, SimplePrizePool);
};

}  // namespace Kestro::Gui
