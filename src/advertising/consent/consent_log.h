/*
 * Puts the consent manager's bracketed tag in front of a text.
 */
#pragma once

#include "engine/engine.h"

namespace Modules::Advertising {

inline std::string ConsentMessage(std::string_view text) {
    return fmt::format("[Velmora User Consent Manager] {}", text);
}

}  // namespace Modules::Advertising
