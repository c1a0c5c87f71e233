/*
 * Shortens large amounts to a number with at most one decimal and a postfix for its thousands.
 */
#include "ui/widgets/money/money_format.h"

#include <cmath>

namespace Kestro::Gui::MoneyFormat {

namespace {

constexpr std::array GroupPostfixes{"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee",
                                    "ff", "gg", "hh", "ii", "jj", "ll", "mm", "nn", "oo", "pp",
                                    "qq", "rr", "ss", "tt", "uu", "vv", "ww", "xx", "yy", "zz"};
constexpr int minStartDigits = 4;

}  // namespace

std::string ToAbbreviatedString(std::int64_t number, int startDigits) {
    int groups = 0;
    std::int64_t unit = 1;
    // For 1250 this gives one group and a unit of 1000. A 64-bit number reaches at most six
    // groups, well within the table. Negative numbers skip the loop and come back in full.
    for (; number / unit >= 1000; ++groups) unit *= 1000;
    const std::int64_t lead = number / unit;
    const int leadDigits = lead >= 100 ? 3 : lead >= 10 ? 2 : 1;
    if (leadDigits + 3 * groups < std::max(startDigits, minStartDigits)) return std::to_string(number);

    // The small subtraction turns a half downwards: 1250 becomes 1.249, then 12 tenths, then
    // "1.2K".
    const float value = static_cast<float>(number) / static_cast<float>(unit) - 0.001f;
    const long tenths = std::lround(value * 10);
    const std::string fraction = tenths % 10 == 0 ? "" : fmt::format(".{}", tenths % 10);
    return fmt::format("{}{}{}", tenths / 10, fraction, GroupPostfixes.at(groups));
}

}  // namespace Kestro::Gui::MoneyFormat
