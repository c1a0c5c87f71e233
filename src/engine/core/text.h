#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// `text` with every `from`, taken left to right without overlap, replaced.
inline std::string Replaced(std::string text, std::string_view from, std::string_view to) {
    if (from.empty()) return text;
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
        text.replace(at, from.size(), to);
    }
    return text;
}

}  // namespace Engine
