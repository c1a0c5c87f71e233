/*
 * Looks up values in nested boxed maps and prints such maps as one line of text.
 */
#include "analytics/utilities/json_helper.h"

namespace Ombrik::JsonHelper {

const BoxedMap* GetByKeys(const BoxedMap& dictionary, const std::vector<BoxedValue>& keys) {
    const BoxedMap* current = &dictionary;
    std::string path;
    for (const BoxedValue& key : keys) {
        path += key.ToString() + " -> ";
        const BoxedValue* value = current ? current->Find(key.ToString()) : nullptr;
        // With keys a and b, where b is missing, this logs "a -> b -> " and returns the map under
        // a. A result that is not null therefore does not prove that the whole path exists.
        if (!value) {
            Log::Error(fmt::format("Key not found: '{}'", path));
            break;
        }
        current = value->As<BoxedMap>();
    }
    return current;
}

std::string GetString(const BoxedMap& dictionary) {
    std::string text;
    for (const auto& [key, value] : dictionary) {
        const BoxedMap* nested = value.As<BoxedMap>();
        // A nested map ends with its own separator, so a holding b, which is null, gives "a: b:
        // NULL; ; ".
        text += key + ": " + (nested ? GetString(*nested) : value.IsNull() ? "NULL" : value.ToString()) + "; ";
    }
    return text;
}

}  // namespace Ombrik::JsonHelper
