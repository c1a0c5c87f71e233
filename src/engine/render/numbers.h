#pragma once

#include <charconv>
#include <string_view>
#include <vector>

namespace Engine {

/// The numbers in a text, whatever stands between them.
inline std::vector<float> NumbersIn(std::string_view text) {
    std::vector<float> numbers;
    for (const char* at = text.begin(); at < text.end();) {
        float number = 0;
        const auto [end, error] = std::from_chars(at, text.end(), number);
        if (error == std::errc()) numbers.push_back(number);
        at = std::max(end, at + 1);
    }
    return numbers;
}

}  // namespace Engine
