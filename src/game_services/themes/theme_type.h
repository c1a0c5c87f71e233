/*
 * Names the themes by ordinal, with `None` first as the value for no theme, and repeats the names
 * so that data can refer to them as text.
 */
#pragma once

#include "engine/engine.h"

namespace Kestro::Services {

// clang-format off
enum class ThemeType {
    None, First, Second, Third, Fourth, Fifth, Sixth, Seventh, Eighth, Ninth, Tenth, Eleventh, Twelfth, Thirteenth,
    Fourteenth, Fifteenth, Sixteenth, Seventeenth, Eighteenth
};
// clang-format on
ENUM_NAMES(ThemeType, None, First, Second, Third, Fourth, Fifth, Sixth, Seventh, Eighth, Ninth, Tenth, Eleventh,
           Twelfth, Thirteenth, Fourteenth, Fifteenth, Sixteenth, Seventeenth, Eighteenth);

}  // namespace Kestro::Services
