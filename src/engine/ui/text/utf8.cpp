/*
 * Converts between UTF-8 bytes and code points. Decoding takes code points off the front of the
 * view until it is empty, and encoding works out the byte count of each code point by itself, so
 * neither keeps state between calls.
 */
#include "engine/ui/text/utf8.h"

#include <bit>

namespace Engine {
namespace {

constexpr char32_t replacement = 0xFFFD;

/// Takes one code point off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;

    // The run of leading one bits gives the sequence's length. E2 82 AC has three in its lead, so
    // two bytes follow; the mask 0x0F leaves 2, and the loop builds 0x20AC.
    const auto following = static_cast<size_t>(std::countl_one(lead) - 1);
    // A stray continuation byte gives 0 here. Only the lead has been removed so far, so after a
    // failure decoding resumes at the very next byte.
    if (following < 1 || following > 3 || following > text.size()) return replacement;
    char32_t code = lead & (0x3Fu >> following);
    for (const char byte : text.substr(0, following)) {
        if ((byte & 0xC0) != 0x80) return replacement;
        code = code << 6 | (byte & 0x3F);
    }
    text.remove_prefix(following);
    return code <= 0x10FFFF ? code : replacement;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string codes;
    while (!text.empty()) codes += TakeCodePoint(text);
    return codes;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr unsigned char leads[] = {0x00, 0xC0, 0xE0, 0xF0};
    std::string bytes;
    for (const char32_t code : text) {
        // Each comparison that holds adds one byte: 0x20AC passes two, so the lead is 0xE0 | 2 and
        // the bytes are E2 82 AC.
        const int following = (code >= 0x80) + (code >= 0x800) + (code >= 0x10000);
        bytes += static_cast<char>(leads[following] | code >> (6 * following));
        for (int i = following - 1; i >= 0; --i) bytes += static_cast<char>(0x80 | (code >> (6 * i) & 0x3F));
    }
    return bytes;
}

}  // namespace Engine
