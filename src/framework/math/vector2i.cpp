/*
 * Converts grid positions to and from text and measures the distance between them.
 */
#include "framework/math/vector2i.h"

#include "framework/extensions/string_extension.h"

namespace Modules::General {

Vector2i::Vector2i(std::string_view text) {
    std::vector<std::string> words = StringExtension::Split(text, " ");
    // Dropping empty words lets the two spaces that `ToString` writes be read back.
    std::erase(words, "");
    if (words.size() != 2) return;
    x = StringExtension::ParseInt(words[0]);
    y = StringExtension::ParseInt(words[1]);
}

// From (1, 2) to (4, -2) is 3 + 4 = 7.
int Vector2i::Distance(Vector2i a, Vector2i b) {
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

std::string Vector2i::ToString() const {
    return fmt::format("{}  {}", x, y);
}

}  // namespace Modules::General
