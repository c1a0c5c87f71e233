/*
 * Binds a data source to one key of a shared storage. Existence checks and deletion go straight to
 * the storage, while reading and saving also pass through the serializer.
 */
#pragma once

#include "dormant/storage/data_source.h"
#include "dormant/storage/key_value_storage.h"

namespace Modules::Arbel::Storage {

/// Keeps a model as the text under one key.
class KeyValueDataSource : public DataSource {
public:
    using StoragePtr = std::shared_ptr<IKeyValueStorage>;

    KeyValueDataSource(const DataType& type, const std::string& identifier, std::string key, StoragePtr storage,
                       SerializerPtr serializer);
    KeyValueDataSource(const DataType& type, std::string key, StoragePtr storage, SerializerPtr serializer)
        : KeyValueDataSource(type, "", key, storage, serializer) {}

    // Looks for the key only, so true does not promise that the text can be deserialized.
    bool IsExists() override { return Storage->ContainsKey(Key); }
    /// Reads the value without touching the loaded model.
    std::shared_ptr<DataModel> Peek() { return Detached(LoadDataModel()); }
    // The storage's answer is dropped, so a caller cannot tell whether the key was there.
    void Delete() override { Storage->Remove(Key); }

    const std::string Key;
    const SerializerPtr Serializer;
    const StoragePtr Storage;

private:
    std::shared_ptr<Object> LoadDataModel() override;
    bool SaveDataModel(const DataModel& model) override;
};

}  // namespace Modules::Arbel::Storage
