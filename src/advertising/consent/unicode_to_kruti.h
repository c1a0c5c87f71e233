#pragma once

#include <string>

namespace Modules::Advertising {

/// Writes Devanagari in the codes of the legacy Kruti Dev 010 font, which has its shapes on Latin letters.
struct UnicodeToKruti {
    static std::string Convert(const std::string& text);
};

}  // namespace Modules::Advertising
