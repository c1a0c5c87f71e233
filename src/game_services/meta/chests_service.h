#pragma once

#include "game_services/player/prefs_service.h"
#include "game_services/skins/skin_types.h"

namespace Drennick::Data::Chests {
struct NineChestsSettings;
struct SingleChestSettings;
}  // namespace Drennick::Data::Chests

namespace Kestro::Services {

/// Picks the prizes of the chest room.
class NineChests : public Object {
public:
    static constexpr int MaxKeysCount = 3;
    static constexpr int KeysRequiredToShowScreen = 3;

    NineChests(Ref<IPrefsService> prefsService, Ref<IShopService> shopService);

    /// Takes a skin of the next kind that has one left; null when none has.
    RewardItemPtr GetBestPrize();
    /// The chest, 0 to 8, that holds the best prize.
    int BestPrizeOpenIndex() const;
    RewardItemPtr GetTopCommonItem() const;
    std::vector<RewardItemPtr> GetCommonItems(int count) const;

private:
    static constexpr int chestsInGroup = 3;

    Ref<IPrefsService> prefsService;
    Ref<IShopService> shopService;
    const Drennick::Data::Chests::NineChestsSettings& nineChestsSettings;
};

/// Picks the prize of the single chest.
class SingleChest : public Object {
public:
    SingleChest(Ref<IPrefsService> prefsService, Ref<IShopService> shopService);

    RewardItemPtr TakeReward() { return GetReward(true); }
    RewardItemPtr PeekReward() { return GetReward(false); }

private:
    RewardItemPtr GetReward(bool saveIndex);

    Ref<IShopService> _shopService;
    Ref<IPrefsService> _prefsService;
    const Drennick::Data::Chests::SingleChestSettings& _singleChestSettings;
};

/// The two kinds of chest.
class IChestsService {
public:
    virtual ~IChestsService() = default;
    virtual Ref<Services::NineChests> NineChests() = 0;
    virtual Ref<Services::SingleChest> SingleChest() = 0;
};

class ChestsServiceImpl : public Object, public IChestsService {
public:
    ChestsServiceImpl(const Ref<IPrefsService>& prefsService, const Ref<IShopService>& shopService)
        : nineChests(prefsService, shopService), singleChest(prefsService, shopService) {}

    Ref<Services::NineChests> NineChests() override { return &nineChests; }
    Ref<Services::SingleChest> SingleChest() override { return &singleChest; }

private:
    Services::NineChests nineChests;
    Services::SingleChest singleChest;
};

}  // namespace Kestro::Services
