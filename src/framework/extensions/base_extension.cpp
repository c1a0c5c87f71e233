/*
 * Parses a dotted version by reading a malformed part as -1, so one minimum test rejects it and
 * negative numbers alike.
 */
#include "framework/extensions/base_extension.h"

#include "framework/extensions/string_extension.h"

namespace Modules::General::BaseExtension {

Version ToVersion(std::string_view text) {
    std::vector<int> parts;
    for (const std::string& part : StringExtension::Split(text, "."))
        parts.push_back(StringExtension::ParseInt(part, -1));
    if (parts.size() < 2 || parts.size() > 4 || std::ranges::min(parts) < 0) {
        throw FormatError(fmt::format("'{}' is not a version.", text));
    }
    // Padding must follow the test, which would reject it: "1.2" becomes 1, 2, -1, -1.
    parts.resize(4, -1);
    return {parts[0], parts[1], parts[2], parts[3]};
}

}  // namespace Modules::General::BaseExtension
