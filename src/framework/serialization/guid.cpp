/*
 * Makes 16-byte identifiers and converts them to and from hexadecimal text. `Parse` and `ToString`
 * share `StartsGroup` for the hyphen places, so written text reads back as the same bytes.
 */
#include "framework/serialization/guid.h"

#include <charconv>

#include "engine/engine.h"

namespace Modules::General {
namespace {

constexpr size_t HyphenatedLength = 36;

bool StartsGroup(size_t byteIndex) {
    return byteIndex == 4 || byteIndex == 6 || byteIndex == 8 || byteIndex == 10;
}

}  // namespace

Guid Guid::NewGuid() {
    Guid guid;
    for (uint8_t& byte : guid.bytes) byte = static_cast<uint8_t>(Random::Range(0, 256));
    return guid;
}

Guid Guid::Parse(std::string_view text) {
    Guid guid;
    const bool hyphenated = text.size() == HyphenatedLength;
    bool valid = hyphenated || text.size() == guid.bytes.size() * 2;
    const char* digits = text.data();
    for (size_t i = 0; valid && i < guid.bytes.size(); ++i, digits += 2) {
        // Also steps over the hyphen; before byte 4, for example, `digits` stands at text index 8.
        if (hyphenated && StartsGroup(i)) valid = *digits++ == '-';
        // `from_chars` accepts a single digit, as in "4g", so the end pointer must show that both
        // characters were used.
        valid = valid && std::from_chars(digits, digits + 2, guid.bytes[i], 16).ptr == digits + 2;
    }
    if (!valid) throw FormatError(fmt::format("'{}' is not a GUID.", text));
    return guid;
}

std::string Guid::ToString() const {
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) text += fmt::format("{}{:02x}", StartsGroup(i) ? "-" : "", bytes[i]);
    return text;
}

}  // namespace Modules::General
