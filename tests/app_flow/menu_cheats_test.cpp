/*
 * Checks that ParseCheatLevel takes a whole number from zero up, and gives nothing for a negative,
 * empty or space-led text, one with stray letters, or a number too large for an int.
 */
#include <gtest/gtest.h>

#include "app_flow/menu/menu_screen.h"

namespace Kestro::Gui {
namespace {

TEST(MenuCheatsTest, TheLevelCheatTakesOnlyAWholeLevelIndexFromZero) {
    const std::vector<std::pair<std::string, std::optional<int>>> cases = {
        {"0", 0},           {"12", 12},           {"-1", std::nullopt}, {"-2147483648", std::nullopt},
        {"", std::nullopt}, {"3a", std::nullopt}, {" 3", std::nullopt}, {"99999999999", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(ParseCheatLevel(text), expected) << '"' << text << '"';
}

}  // namespace
}  // namespace Kestro::Gui
