/*
 * Defines string storage by key, with one implementation in memory and one over the device's
 * preferences. `Set` and `Remove` change values, and `Save` is the separate step that asks for
 * them to be written out.
 */
#pragma once

#include "engine/engine.h"

namespace Modules::Arbel::Storage {

class IKeyValueStorage {
public:
    using Key = const std::string&;

    virtual ~IKeyValueStorage() = default;

    virtual bool ContainsKey(Key key) const = 0;
    virtual bool Remove(Key key) = 0;
    // Has a body built on `ContainsKey` and `Get`, so an implementation overrides it only to do
    // both in one step.
    virtual bool TryGetValue(Key key, std::string& value) const;
    virtual void Save() = 0;
    virtual std::string Get(Key key) const = 0;
    virtual void Set(Key key, const std::string& value) = 0;
};

class InMemoryKeyValueStorage : public IKeyValueStorage {
public:
    bool ContainsKey(Key key) const override { return values.Contains(key); }
    bool Remove(Key key) override { return values.Remove(key); }
    // There is nothing to write out: the values last as long as this object.
    void Save() override {}
    /// Throws `KeyNotFoundError`.
    std::string Get(Key key) const override { return values.At(key); }
    void Set(Key key, const std::string& value) override { values.Set(key, value); }

    OrderedMap<std::string, std::string> values;
};

/// The device's preference store.
class PrefsStorage : public IKeyValueStorage {
public:
    bool ContainsKey(Key key) const override;
    bool Remove(Key key) override;
    void Save() override;
    /// Empty for a missing key.
    std::string Get(Key key) const override;
    void Set(Key key, const std::string& value) override;
};

}  // namespace Modules::Arbel::Storage
