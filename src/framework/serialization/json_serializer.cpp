/*
 * Appends a node tree to one string, recursing through `Write` and `WriteItems`. Strings are
 * decoded to code points first, so that `WriteCharacter` can escape everything outside printable
 * ASCII.
 */
#include "framework/serialization/json_serializer.h"

#include "engine/ui/text/utf8.h"

namespace Modules::General {

bool& JSONSerializer::SerializeEnumAsString() {
    // Each thread has its own flag, so it must be set on the thread that builds and serializes the
    // nodes.
    thread_local bool byName = false;  // Analytics serialises on worker threads.
    return byName;
}

std::string JSONSerializer::Serialize(const JsonNode& node) {
    JSONSerializer serializer;
    serializer.Write(node);
    SerializeEnumAsString() = false;
    return std::move(serializer.builder);
}

void JSONSerializer::Write(const JsonNode& node) {
    if (node.kind == JsonNode::Kind::Array) return WriteItems(node, '[', ']');
    if (node.kind == JsonNode::Kind::Object) return WriteItems(node, '{', '}');
    if (node.kind != JsonNode::Kind::String) {
        // A null node carries no word, so it is supplied here; numbers and booleans are written as
        // stored.
        builder += node.IsNull() ? "null" : node.text;
        return;
    }
    builder += '"';
    for (const char32_t code : DecodeUtf8(node.text)) WriteCharacter(code);
    builder += '"';
}

void JSONSerializer::WriteItems(const JsonNode& node, char opening, char closing) {
    builder += opening;
    for (size_t i = 0; i < node.items.size(); ++i) {
        if (i > 0) builder += ',';
        if (node.kind == JsonNode::Kind::Object) {
            // Keys go through `Write` like values, so a number key comes out without quotes.
            Write(node.keys[i]);
            builder += ':';
        }
        Write(node.items[i]);
    }
    builder += closing;
}

void JSONSerializer::WriteCharacter(char32_t code) {
    if (code > 0xFFFF) {
        // Splits into a surrogate pair: 0x1F600 gives d83d and de00, each then written as its own
        // escape.
        WriteCharacter(0xD800 + ((code - 0x10000) >> 10));
        WriteCharacter(0xDC00 + (code & 0x3FF));
        return;
    }
    // The range is checked before the cast, which could otherwise cut 0x122 down to 0x22, a quote.
    const size_t escape = code <= '~' ? escapedCharacters.find(static_cast<char>(code)) : std::string_view::npos;
    if (escape != std::string_view::npos) {
        // Both strings are indexed alike, so a newline at 4 finds the letter n at 4.
        builder.append({'\\', escapeLetters[escape]});
    } else if (code >= ' ' && code <= '~') {
        builder += static_cast<char>(code);
    } else {
        builder += fmt::format("\\u{:04x}", static_cast<unsigned>(code));
    }
}

}  // namespace Modules::General
