#pragma once

#include <memory>
#include <string>
#include <string_view>

namespace Modules::General {

/// A place for texts under keys.
class IStorage {
public:
    virtual ~IStorage() = default;

    virtual void Initialize() = 0;
    /// Empty for an absent key.
    virtual std::string Load(std::string_view key) = 0;
    virtual void Save(std::string_view key, std::string_view value) = 0;
    virtual void Remove(std::string_view key) = 0;
};

/// Texts in the preference store. A removal reaches the disk at once; `Save` only with the store's next save.
class AndroidPlayerPrefsStorage : public IStorage {
public:
    void Initialize() override {}
    std::string Load(std::string_view key) override;
    void Save(std::string_view key, std::string_view value) override;
    void Remove(std::string_view key) override;
};

/// An editor keeps its texts the same way.
using EditorStorage = AndroidPlayerPrefsStorage;

/// The text-only doorway to the platform's storage.
class StorageUtility {
public:
    static StorageUtility& Instance();

    StorageUtility() { concreteStorage->Initialize(); }

    std::string Load(std::string_view key) { return concreteStorage->Load(key); }
    void Save(std::string_view key, std::string_view value) { concreteStorage->Save(key, value); }
    void Remove(std::string_view key) { concreteStorage->Remove(key); }

private:
    std::unique_ptr<IStorage> concreteStorage = std::make_unique<AndroidPlayerPrefsStorage>();
};

}  // namespace Modules::General
