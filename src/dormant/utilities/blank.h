#pragma once

#include <string_view>

namespace Modules::Arbel {

/// Empty, or nothing but white space.
inline bool IsBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

}  // namespace Modules::Arbel
