/*
 * Keeps pairs in one vector, in the order in which their keys were added. Look-ups go through
 * `Locate`, a scan from the front, and the methods that append search first, which keeps keys
 * unique. Pointers, references and iterators into the map should be dropped when entries are added
 * or removed, since the vector may move them.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/core/errors.h"

namespace Engine {

/// A small map that keeps insertion order. Look-up is linear; adding and removing move the entries.
template <class Key, class Value>
class OrderedMap {
public:
    using Entry = std::pair<Key, Value>;

    OrderedMap() = default;
    // A repeated key keeps its first place and takes the last value: {a, 1}, {b, 2}, {a, 3}
    // becomes a = 3, b = 2.
    OrderedMap(std::initializer_list<Entry> initial) {
        for (const Entry& entry : initial) Set(entry.first, entry.second);
    }

    /// Null when the key is absent.
    const Value* Find(const Key& key) const {
        const auto found = Locate(key);
        return found == entries.end() ? nullptr : &found->second;
    }
    Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

    const Value& At(const Key& key) const {
        if (const Value* value = Find(key)) return *value;
        throw KeyNotFoundError("The given key was not present in the map");
    }
    Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

    // Returns a copy, which later changes to the map do not touch, and does not add an absent key.
    Value GetOr(const Key& key, Value fallback = {}) const {
        const Value* value = Find(key);
        return value ? *value : fallback;
    }

    // An absent key is appended with `Value{}`, so even a read can grow the map. `Find` and
    // `GetOr` look without adding.
    Value& operator[](const Key& key) {
        if (Value* value = Find(key)) return *value;
        return entries.emplace_back(key, Value{}).second;
    }

    /// Replaces the value in its place, or appends it.
    void Set(Key key, Value value) {
        if (Value* held = Find(key)) {
            *held = std::move(value);
            return;
        }
        entries.emplace_back(std::move(key), std::move(value));
    }

    /// Appends; a key that is already there is an error.
    void Add(Key key, Value value) {
        if (Contains(key)) throw ArgumentError("An item with the same key has already been added");
        entries.emplace_back(std::move(key), std::move(value));
    }

    bool Remove(const Key& key) {
        const auto found = Locate(key);
        if (found == entries.end()) return false;
        // Moves the later entries down by one, which keeps their order.
        entries.erase(found);
        return true;
    }

    bool Contains(const Key& key) const { return Locate(key) != entries.end(); }
    void Clear() { entries.clear(); }

    // The keys are copies, so the map may be changed while a caller walks through them.
    std::vector<Key> Keys() const {
        std::vector<Key> keys;
        for (const Entry& entry : entries) keys.push_back(entry.first);
        return keys;
    }

    std::vector<Value> Values() const {
        std::vector<Value> values;
        for (const Entry& entry : entries) values.push_back(entry.second);
        return values;
    }

    std::size_t size() const { return entries.size(); }
    bool empty() const { return entries.empty(); }
    // The key is writable through this iterator too. Changing it to one already held makes a
    // duplicate, and `Locate` finds only the first.
    auto begin() { return entries.begin(); }
    auto end() { return entries.end(); }
    auto begin() const { return entries.begin(); }
    auto end() const { return entries.end(); }

    // Order counts: the same pairs added in another order are not equal.
    bool operator==(const OrderedMap& other) const { return entries == other.entries; }

private:
    auto Locate(const Key& key) const {
        return std::find_if(entries.begin(), entries.end(), [&](const Entry& entry) { return entry.first == key; });
    }

    std::vector<Entry> entries;
};

}  // namespace Engine
