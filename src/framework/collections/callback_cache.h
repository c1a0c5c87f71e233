#pragma once

#include "framework/collections/array_extension.h"

namespace Modules::General {

/// Callbacks that wait under a key, to be called once.
template <class T>
class CallbackCache {
public:
    void AddCallback(const std::string& key, Callback<T> callback) {
        ArrayExtension::AddExclusive(callbacks[key], callback);
    }

    /// Calls those listed when it begins, then forgets the key. An error leaves the key with its whole list.
    bool Call(const std::string& key, T arg) {
        if (!DoesCallersExist(key)) return false;
        for (const Callback<T>& callback : std::vector(callbacks.at(key))) callback(arg);
        RemoveAll(key);
        return true;
    }

    bool DoesCallersExist(const std::string& key) const { return callbacks.contains(key); }
    void RemoveAll(const std::string& key) { callbacks.erase(key); }

private:
    std::map<std::string, std::vector<Callback<T>>> callbacks;
};

}  // namespace Modules::General
