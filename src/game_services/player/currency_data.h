#pragma once

#include <algorithm>
#include <limits>

#include "game_services/player/prefs_service.h"

namespace Kestro::Services {

/// Hides a number in the preference store.
class IIntCipher {
public:
    virtual ~IIntCipher() = default;
    virtual int Encrypt(int source) const = 0;
    virtual int Decrypt(int encrypted) const = 0;
};

/// Hides nothing.
class DummyIntCipher : public IIntCipher {
public:
    int Encrypt(int source) const override { return source; }
    int Decrypt(int encrypted) const override { return encrypted; }
};

/// Keys for real ciphers. They come from the build's settings.
struct CipherKeys {
    static std::array<std::uint8_t, 10> Money();
};

/// One balance in the preference store.
class CurrencyData {
public:
    CurrencyData(std::string prefsKey, int defaultValue = 0,
                 std::unique_ptr<IIntCipher> cipher = std::make_unique<DummyIntCipher>())
        : cipher(std::move(cipher)),
          defaultValueEncrypted(this->cipher->Encrypt(defaultValue)),
          prefsKey(std::move(prefsKey)) {}

    /// A balance that the game can never hand out reads, and saves, as `most`.
    CurrencyData(std::string prefsKey, int defaultValue, int most) : CurrencyData(std::move(prefsKey), defaultValue) {
        this->most = most;
    }

    int Get(const IPrefsService& prefs) const {
        return std::min(cipher->Decrypt(prefs.GetInt(prefsKey, defaultValueEncrypted)), most);
    }
    /// Takes a negative amount too.
    void Earn(IPrefsService& prefs, int amount) const { Set(prefs, std::int64_t{Get(prefs)} + amount); }
    /// `OutOfRangeError`, with no change, for more than there is.
    void Spend(IPrefsService& prefs, int amount) const;

private:
    void Set(IPrefsService& prefs, std::int64_t balance) const;

    std::unique_ptr<IIntCipher> cipher;
    int defaultValueEncrypted;
    std::string prefsKey;
    int most = std::numeric_limits<int>::max();
};

}  // namespace Kestro::Services
