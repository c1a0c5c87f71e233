#pragma once

#include "engine/engine.h"

/// Amounts as text.
namespace Kestro::Gui::MoneyFormat {

inline std::string GetString(int amount) {
    return std::to_string(amount);
}

inline std::string GetAdditionString(int amount) {
    return "+" + GetString(amount);
}

/// "1.2K" for a number of at least `startDigits` digits, and never fewer than 4. Halves round down.
std::string ToAbbreviatedString(std::int64_t number, int startDigits = 0);

}  // namespace Kestro::Gui::MoneyFormat
