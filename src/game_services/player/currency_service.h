#pragma once

#include "game_services/events/game_event_service.h"
#include "game_services/player/currency_data.h"
#include "game_services/player/prefs_keys.h"

namespace Kestro::Services {

/// The four balances. Spending more than there is throws `OutOfRangeError` and changes nothing.
class ICurrencyService {
public:
    virtual ~ICurrencyService() = default;

    virtual int GetMoney() const = 0;
    /// `category` and `item_id` tell analytics where it came from.
    virtual void EarnMoney(int amount, const std::string& category, const std::string& item_id) = 0;
    virtual void SpendMoney(int amount, const std::string& item_id) = 0;
    virtual int GetStars() const = 0;
    virtual void EarnStars(int amount) = 0;
    virtual void SpendStars(int amount, const std::string& item_id) = 0;
    virtual int GetKeys() const = 0;
    virtual void EarnKeys(int amount) = 0;
    virtual void SpendKeys(int amount) = 0;
    virtual int GetHammers() const = 0;
    virtual void EarnHammers(int amount) = 0;
    virtual void SpendHammers(int amount) = 0;
};

/// Announces changes of money, and mirrors money and keys into the statistics manager.
class CurrencyServiceImpl : public Object, public ICurrencyService {
public:
    CurrencyServiceImpl(Ref<IPrefsService> prefsService, Ref<IGameEventService> gameEventService)
        : prefsService(std::move(prefsService)), gameEventService(std::move(gameEventService)) {}

    int GetMoney() const override { return moneyData.Get(*prefsService); }
    void EarnMoney(int amount, const std::string& category, const std::string& item_id) override;
    void SpendMoney(int amount, const std::string& item_id) override;
    int GetStars() const override { return starsData.Get(*prefsService); }
    void EarnStars(int amount) override { starsData.Earn(*prefsService, amount); }
    void SpendStars(int amount, const std::string&) override { starsData.Spend(*prefsService, amount); }
    int GetKeys() const override { return keysData.Get(*prefsService); }
    void EarnKeys(int amount) override;
    void SpendKeys(int amount) override;
    int GetHammers() const override { return hammersData.Get(*prefsService); }
    void EarnHammers(int amount) override { hammersData.Earn(*prefsService, amount); }
    void SpendHammers(int amount) override { hammersData.Spend(*prefsService, amount); }

    /// More keys than levels ever hand out between two chest rooms.
    static constexpr int MostKeys = 99;

private:
    void ReportMoney(int oldAmount, const std::string& category, const std::string& item_id);
    void ReportKeys();

    Ref<IPrefsService> prefsService;
    Ref<IGameEventService> gameEventService;
    CurrencyData moneyData{PrefsKeys::MoneyAmount};
    CurrencyData starsData{PrefsKeys::StarsAmount};
    // Each nine keys make a chest room, shown again while three are left: a damaged store's fortune in keys would
    // hold the player there for good.
    CurrencyData keysData{PrefsKeys::KeysAmount, 0, MostKeys};
    CurrencyData hammersData{PrefsKeys::HammersAmount};
};

}  // namespace Kestro::Services
