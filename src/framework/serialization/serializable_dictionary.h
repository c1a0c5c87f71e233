#pragma once

#include "engine/engine.h"

namespace Modules::General {

/// Marks a `SerializableDictionary` field for an editor.
struct SerializableDictionaryAttribute {};

/// An authored map whose keys may be of any authorable type. In data: `{"keysList": [...], "valuesList": [...]}`.
template <class TKey, class TValue>
class SerializableDictionary {
public:
    std::vector<TKey> Keys() const { return Live().Keys(); }
    std::vector<TValue> Values() const { return Live().Values(); }
    int Count() const { return static_cast<int>(Live().size()); }

    /// Throws `KeyNotFoundError` for an absent key.
    const TValue& Get(const TKey& key) const { return Live().At(key); }
    TValue Get(const TKey& key, TValue defaultValue) const { return Live().GetOr(key, std::move(defaultValue)); }
    void Set(TKey key, TValue value) { Live().Set(std::move(key), std::move(value)); }

    bool TryGetValue(const TKey& key, TValue& value) const {
        value = Live().GetOr(key);
        return ContainsKey(key);
    }

    void Add(TKey key, TValue value) { Live().Add(std::move(key), std::move(value)); }
    bool Remove(const TKey& key) { return Live().Remove(key); }
    void Clear() { Live().Clear(); }
    bool ContainsKey(const TKey& key) const { return Live().Contains(key); }
    bool ContainsValue(const TValue& value) const { return std::ranges::count(Values(), value) > 0; }

    auto begin() const { return Live().begin(); }
    auto end() const { return Live().end(); }

    /// Changes made at run time never reach the two lists.
    void OnBeforeSerialize() {}

    /// Drops the live map, which is then rebuilt from the lists.
    void OnAfterDeserialize() { dictionary.reset(); }

    void ReadData(const DataValue& data, Reader& reader) {
        reader.ReadFields(FieldsOf(*this), data);
        OnAfterDeserialize();
    }

private:
    /// Built on first use, so that a copy of a template builds it from its own, remapped, references.
    OrderedMap<TKey, TValue>& Live() const {
        if (dictionary) return *dictionary;
        dictionary.emplace();
        for (size_t i = 0; i < std::min(keysList.size(), valuesList.size()); ++i)
            dictionary->Set(keysList[i], valuesList[i]);
        return *dictionary;
    }

    std::vector<TKey> keysList;
    std::vector<TValue> valuesList;
    mutable std::optional<OrderedMap<TKey, TValue>> dictionary;

    AUTHORED_RECORD(SerializableDictionary, keysList, valuesList);
};

}  // namespace Modules::General
