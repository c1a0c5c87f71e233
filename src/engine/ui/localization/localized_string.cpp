/*
 * Splits references into table and key, and fills named variables into the text that is found.
 */
#include "engine/ui/localization/localized_string.h"

namespace Engine {

LocalizedString LocalizedString::FromData(const DataValue& data) {
    if (data.IsNull()) return {};
    const std::string& path = data.AsText();
    const size_t slash = path.find('/');
    if (slash == path.npos) return {path};
    return {path.substr(slash + 1), path.substr(0, slash)};
}

std::string LocalizedString::Resolve() const {
    if (IsEmpty()) return "";
    const std::optional<std::string> pattern = Texts().Find(key, table);
    if (!pattern) {
        Log::Error(fmt::format("The string table {} has no key {}", table, key));
        return key;
    }

    std::string text;
    for (size_t at = 0; at < pattern->size(); ++at) {
        // With n = 3, "{n} left" gives "3 left": the name lies between the braces, and the scan
        // resumes after the closing one. An unknown name stays as written, and inserted text is
        // not scanned again.
        const size_t close = (*pattern)[at] == '{' ? pattern->find('}', at) : pattern->npos;
        const auto variable =
            close == pattern->npos ? nullptr : variables.GetOr(pattern->substr(at + 1, close - at - 1));
        text += variable ? variable->ToText() : pattern->substr(at, 1);
        if (variable) at = close;
    }
    return text;
}

}  // namespace Engine
