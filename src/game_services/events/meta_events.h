/*
 * Reports what happens in the collection, the skin shop, the roulette and the builder, and changes
 * of money. The groups work alike, a method raising its own event, but the money event is static
 * and outlives any single CurrencyEvents object.
 */
#pragma once

#include "game_services/events/game_event.h"

namespace Kestro::Services {

/// The collection screen.
class GalleryEvents {
public:
    void ShowAdTickets() const { AdTicketsShown.Raise(); }
    void BeginGridItemsShow() const { GridItemsShowBegan.Raise(); }
    void TabChange(TextArg tabId) const { TabChanged.Raise(tabId); }

    GameEvent<> AdTicketsShown;
    GameEvent<> GridItemsShowBegan;
    GameEvent<TextArg> TabChanged;
};

/// The skin shop.
class ShopEvents {
public:
    void UnlockItem(const std::shared_ptr<ShopItem>& item) const { ItemUnlocked.Raise(item); }
    void SelectItem() const { ItemSelected.Raise(); }
    void SwitchTab() const { TabSwitched.Raise(); }

    GameEvent<const std::shared_ptr<ShopItem>&> ItemUnlocked;
    GameEvent<> ItemSelected;
    GameEvent<> TabSwitched;
};

/// Changes of money. All objects share the one event.
class CurrencyEvents {
public:
    using MoneyEvent = GameEvent<int, int, TextArg, TextArg>;

    // Static, so a listener can subscribe without having the service or a CurrencyEvents object.
    static MoneyEvent& MoneyChanged() { return Slot<Shared>().moneyChanged; }
    // The new amount comes first: a rise from 100 to 350 is ChangeMoney(350, 100, ...). Both are
    // int, so swapped arguments would still compile.
    void ChangeMoney(int newAmount, int oldAmount, TextArg category, TextArg item_id) const {
        MoneyChanged().Raise(newAmount, oldAmount, category, item_id);
    }

private:
    // A private type of its own gives the event a slot that other code cannot name.
    struct Shared {
        MoneyEvent moneyChanged;
    };
};

class RouletteEvents {
public:
    void Spin(TextArg rewardId, TextArg reason) const { OnSpin.Raise(rewardId, reason); }

    GameEvent<TextArg, TextArg> OnSpin;
};

/// What the builder reports to analytics.
class BuilderGameEvents {
public:
    void Build(TextArg structureId, TextArg structureType, TextArg reason, int value) const {
        OnBuild.Raise(structureId, structureType, reason, value);
    }

    GameEvent<TextArg, TextArg, TextArg, int> OnBuild;
};

}  // namespace Kestro::Services
