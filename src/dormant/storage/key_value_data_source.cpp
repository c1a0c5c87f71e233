/*
 * Loads and saves one model as text in a key-value storage, with a serializer turning the model
 * into text and back. The constructor throws on missing collaborators, while loading and saving
 * catch standard exceptions and report them as a null or false result plus a log entry.
 */
#include "dormant/storage/key_value_data_source.h"

#include "dormant/utilities/blank.h"

namespace Modules::Arbel::Storage {

KeyValueDataSource::KeyValueDataSource(const DataType& type, const std::string& identifier, std::string key,
                                       StoragePtr storage, SerializerPtr serializer)
    : DataSource(type, identifier),
      Key(std::move(key)),
      Serializer(std::move(serializer)),
      Storage(std::move(storage)) {
    // The checks read the members, since the parameters have already been moved from.
    if (IsBlank(Key)) throw ArgumentNullError("key");
    if (!Storage) throw ArgumentNullError("storage");
    if (!Serializer) throw ArgumentNullError("serializer");
}

std::shared_ptr<Object> KeyValueDataSource::LoadDataModel() {
    std::shared_ptr<Object> data;
    try {
        std::string text;
        // A missing key stops the condition early, so the result is null and nothing is logged.
        if (Storage->TryGetValue(Key, text) && !TryDeserialize(Serializer, text, data)) LogUnsupported(Serializer);
    } catch (const ArgumentNullError&) {
        LogFailure("Failed to get data. Key is null");
    } catch (const KeyNotFoundError&) {
        LogFailure("Failed to get data by key '" + Key + "'");
    } catch (const std::exception&) {
        LogFailure("Failed to deserialize object from data by key '" + Key + "'. See below for details.");
    }
    return data;
}

bool KeyValueDataSource::SaveDataModel(const DataModel& model) {
    try {
        if (std::string text; TrySerialize(Serializer, model, text)) {
            Storage->Set(Key, text);
            // Runs after `Set`, and true is returned only if it does not throw; by then the
            // storage already holds the new text.
            Storage->Save();
            return true;
        }
        LogUnsupported(Serializer, "Unsupported serializer type: '");
    } catch (const ArgumentNullError&) {
        LogFailure("Failed to set data. Key is null.");
    } catch (const std::exception&) {
        LogFailure("Failed to serialize object for key '" + Key + "'. See below for details.");
    }
    return false;
}

}  // namespace Modules::Arbel::Storage
