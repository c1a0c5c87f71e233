/*
 * Puts a tree of values in memory in front of the preference store. `Get` looks in the tree first;
 * on a miss it reads the store and puts the result in the tree. `Set` updates both. The static
 * type picks the stored form at compile time, so a path must be used with one type throughout: the
 * tree throws when it holds another.
 */
#pragma once

#include "framework/persistence/custom_player_prefs.h"
#include "framework/persistence/data_state.h"
#include "framework/startup/init_queue_service_attribute.h"

namespace Modules::General {

/// Typed values under dotted paths, read through from and written through to the preference store.
class IDataStateService {
public:
    virtual ~IDataStateService() = default;

    /// The first read of a path also tells its listeners.
    template <class T>
    T Get(const std::string& path, const T& defaultValue = {}) {
        // A value that was held wins over the store, even if the store has been changed directly
        // since.
        if (T held{}; TryGet(path, held)) return held;
        // The default is kept in memory too, but not written to the store. For an absent key,
        // `Get<int>("a", 5)` followed by `Get<int>("a", 7)` gives 5 both times.
        State().Set(path, ReadFromPrefs(path, defaultValue));
        // Reads the tree again because a listener may have set the path during the line above; its
        // value is then the one returned.
        return State().Get<T>(path);
    }

    /// Looks in memory only.
    template <class T>
    bool TryGet(const std::string& path, T& value) {
        return State().TryGet(path, value);
    }

    // With `writeToPrefs` false the store keeps its former value, which comes back once the tree
    // is gone.
    template <class T>
    void Set(const std::string& path, const T& value, bool writeToPrefs = true) {
        // The store goes first, so a listener that reads it already finds the new value.
        if (writeToPrefs) WriteToPrefs(path, value);
        State().Set(path, value);
    }

    virtual void Remove(const std::string& path) = 0;
    virtual void AddListener(const std::string& valueName, StateCallback callback) = 0;
    virtual void RemoveListener(const std::string& valueName) = 0;

protected:
    // Gives the templates above their tree, as templates cannot be virtual themselves.
    virtual DataState& State() = 0;

private:
    /// Keeps a stored text that cannot be read under the key with ".backup" added.
    static void SetAside(const std::string& key, const std::string& text, const FormatError& error);

    // The branches must match those of `WriteToPrefs`; otherwise a type would be written in one
    // form and read in another.
    template <class T>
    static T ReadFromPrefs(const std::string& key, const T& defaultValue) {
        if constexpr (std::same_as<T, int>) {
            return CustomPlayerPrefs::GetInt(key, defaultValue);
        } else if constexpr (std::same_as<T, float>) {
            return CustomPlayerPrefs::GetFloat(key, defaultValue);
        } else if constexpr (std::same_as<T, std::string>) {
            return CustomPlayerPrefs::GetString(key, defaultValue);
        } else if constexpr (std::same_as<T, bool>) {
            return CustomPlayerPrefs::GetBool(key, defaultValue);
        } else if constexpr (std::same_as<T, DateTime>) {
            return CustomPlayerPrefs::GetDateTime(key, defaultValue);
        } else {
            return ReadObject(key, defaultValue);
        }
    }

    template <class T>
    static T ReadObject(const std::string& key, const T& defaultValue) {
        const std::string text = CustomPlayerPrefs::GetString(key);
        try {
            // An empty text counts as no value and is not parsed.
            return text.empty() ? defaultValue : StoredJson::Read<T>(text);
        } catch (const FormatError& error) {
            // Moves the bad text away, so that the next read from the store finds no value instead
            // of failing on it again. Errors of other kinds go on to the caller.
            SetAside(key, text, error);
            return defaultValue;
        }
    }

    // The setters are not asked to save at once, so a caller that needs the value on disk right
    // away must call `CustomPlayerPrefs::Save`.
    template <class T>
    static void WriteToPrefs(const std::string& key, const T& value) {
        if constexpr (std::same_as<T, int>) {
            CustomPlayerPrefs::SetInt(key, value);
        } else if constexpr (std::same_as<T, float>) {
            CustomPlayerPrefs::SetFloat(key, value);
        } else if constexpr (std::same_as<T, std::string>) {
            CustomPlayerPrefs::SetString(key, value);
        } else if constexpr (std::same_as<T, bool>) {
            CustomPlayerPrefs::SetBool(key, value);
        } else if constexpr (std::same_as<T, DateTime>) {
            CustomPlayerPrefs::SetDateTime(key, value);
        } else {
            // Takes every type without a branch of its own. A double comes here too, and does not
            // go through `SetDouble`.
            CustomPlayerPrefs::SetObjectValue(key, value);
        }
    }
};

/// The process's one tree of values.
class DataStateService : public Object, public IDataStateService, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {-667, Ioc::TypeOf<IDataStateService>()}; }

    /// Makes and registers one when the queue has not.
    static Ref<IDataStateService> Instance();
    /// The object that `Instance` has made, if it has.
    static std::shared_ptr<DataStateService> CreateForQueue();

    void InitializeService(Ioc::IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;
    void Remove(const std::string& path) override;
    void AddListener(const std::string& valueName, StateCallback callback) override {
        state.AddListener(valueName, std::move(callback));
    }
    void RemoveListener(const std::string& valueName) override { state.RemoveListener(valueName); }

private:
    DataState& State() override { return state; }

    // Starts empty and fills path by path, as values are first read or set.
    DataState state;
};

}  // namespace Modules::General
