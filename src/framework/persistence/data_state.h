#pragma once

#include <any>

#include "engine/engine.h"

namespace Modules::General {

/// Hears (old value, new value) whenever its path is set.
using StateCallback = Callback<const std::any&, const std::any&>;

/// Who listens to which path.
struct StateListener {
    StateCallback UpdateCallback;
    std::string GroupName;
    std::string ListenValue;
};

/// A node of the tree. It may hold a value and a child under the same name.
struct StateLeaf {
    std::map<std::string, std::any> values;
    std::map<std::string, std::unique_ptr<StateLeaf>> leaves;
    StateLeaf* parent = nullptr;
};

/// Typed values in memory under dotted paths. Reading a path as another type is an invalid operation.
class DataState {
public:
    /// Tells the listeners of exactly this path, even when the value is the same.
    template <class T>
    void Set(const std::string& valueName, const T& value) {
        Store(valueName, Get<T>(valueName), value);
    }

    template <class T>
    bool TryGet(const std::string& valueName, T& value) const {
        const std::any* held = Find(valueName, typeid(T));
        value = held ? std::any_cast<T>(*held) : T{};
        return held != nullptr;
    }

    template <class T>
    T Get(const std::string& valueName) const {
        T value{};
        TryGet(valueName, value);
        return value;
    }

    /// Removes the value and all below it; nothing when the path itself holds no value.
    void Remove(const std::string& valueName);

    void AddListener(const std::string& valueName, StateCallback callback);
    /// Removes the path's first listener.
    void RemoveListener(const std::string& valueName);
    std::vector<StateListener> GetListeners(const std::string& valueName) const;

    /// Listeners added from now on belong to this group, which `Stop` removes as one.
    void Listen(std::string groupName) { currentGroup = std::move(groupName); }
    void Stop(const std::string& groupName);

private:
    const std::any* Find(const std::string& valueName, const std::type_info& type) const;
    void Store(const std::string& valueName, const std::any& oldValue, const std::any& newValue);

    std::vector<StateListener> listeners;
    std::unique_ptr<StateLeaf> leaf = std::make_unique<StateLeaf>();
    std::string currentGroup = "default";
};

}  // namespace Modules::General
