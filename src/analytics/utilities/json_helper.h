#pragma once

#include "analytics/registry/contracts.h"

namespace Ombrik::JsonHelper {

// The framework has no codec of its own: these four answer with nothing.
template <class Key, class Value>
std::string ToJSON(const OrderedMap<Key, Value>&) {
    return "";
}
inline std::optional<BoxedMap> FromJSON(const std::string&) {
    return std::nullopt;
}
inline BoxedValue Deserealize(const std::string&) {
    return {};
}

/// Walks down nested maps. A missing key is logged and ends the walk there; a value that is no map gives null.
const BoxedMap* GetByKeys(const BoxedMap& dictionary, const std::vector<BoxedValue>& keys);

/// "key: value; " for each pair, with nested maps inline.
std::string GetString(const BoxedMap& dictionary);

}  // namespace Ombrik::JsonHelper
