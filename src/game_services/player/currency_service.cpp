/*
 * Changes money and keys in the preference store and then reports the new balance. Spending more
 * than there is throws before the report, so a failed purchase announces nothing. Money goes to
 * the game events and the statistics manager, keys to the latter alone.
 */
#include "game_services/player/currency_service.h"

#include "framework/contracts/device_services.h"
#include "framework/services.h"

namespace Kestro::Services {

void CurrencyServiceImpl::EarnMoney(int amount, const std::string& category, const std::string& item_id) {
    // Read before the change, because the event carries both the old and the new balance.
    const int oldAmount = GetMoney();
    moneyData.Earn(*prefsService, amount);
    ReportMoney(oldAmount, category, item_id);
}

void CurrencyServiceImpl::SpendMoney(int amount, const std::string& item_id) {
    const int oldAmount = GetMoney();
    moneyData.Spend(*prefsService, amount);
    ReportMoney(oldAmount, "customize", item_id);
}

void CurrencyServiceImpl::EarnKeys(int amount) {
    keysData.Earn(*prefsService, amount);
    // Reports the stored count: earning 5 keys with 98 in hand gives 99, the cap.
    ReportKeys();
}

void CurrencyServiceImpl::SpendKeys(int amount) {
    keysData.Spend(*prefsService, amount);
    ReportKeys();
}

void CurrencyServiceImpl::ReportMoney(int oldAmount, const std::string& category, const std::string& item_id) {
    // Read back and not computed from the amount, since saving can cap the balance.
    const int newAmount = GetMoney();
    gameEventService->CurrencyEvents().ChangeMoney(newAmount, oldAmount, category, item_id);
    if (const auto statisticsManager = General::Services::StatisticsManager())
        statisticsManager->SetSoftCurrency(newAmount);
}

void CurrencyServiceImpl::ReportKeys() {
    if (const auto statisticsManager = General::Services::StatisticsManager())
        statisticsManager->SetCurrentKeysCount(GetKeys());
}

}  // namespace Kestro::Services
