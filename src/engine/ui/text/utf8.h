#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// The code points of a UTF-8 text; each malformed byte becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace Engine
