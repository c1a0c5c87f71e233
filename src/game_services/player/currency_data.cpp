/*
 * Builds the money key from a build setting, and checks and saves balances in the preference
 * store.
 */
#include "game_services/player/currency_data.h"

namespace Kestro::Services {

std::array<std::uint8_t, 10> CipherKeys::Money() {
    constexpr std::string_view setting = HOSEWORK_MONEY_CIPHER_KEY;
    std::array<std::uint8_t, 10> key{};
    // A longer setting is cut to ten bytes.
    std::copy_n(setting.begin(), std::min(setting.size(), key.size()), key.begin());
    return key;
}

void CurrencyData::Spend(IPrefsService& prefs, int amount) const {
    const int balance = Get(prefs);
    if (balance < amount) throw OutOfRangeError("amount");
    // Widened to 64 bits, so taking a negative amount from a full balance saturates in Set and
    // does not overflow.
    Set(prefs, std::int64_t{balance} - amount);
}

void CurrencyData::Set(IPrefsService& prefs, std::int64_t balance) const {
    // Saturates, so that a fortune never wraps round into a debt.
    prefs.SetInt(prefsKey,
                 cipher->Encrypt(Mathf::TruncateToInt(static_cast<double>(std::min<std::int64_t>(balance, most)))));
}

}  // namespace Kestro::Services
