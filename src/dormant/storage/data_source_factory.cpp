/*
 * Builds data sources with ready-made storage and serializers. The default kind is the file-based
 * one with its name and path filled in; each call creates its own storage and serializer objects,
 * so sources made here do not share them.
 */
#include "dormant/storage/data_source_factory.h"

#include "dormant/storage/file_system_data_source.h"
#include "dormant/storage/key_value_data_source.h"

namespace Modules::Arbel::Storage {

DataSourcePtr DataSourceFactory::CreateDefaultDataSource(const DataType& type, Text identifier) {
    // Resolved here and not left to the DataSource constructor, because the path is built from it
    // as well: with an empty identifier and a type named Settings, the source is "Settings" and
    // its file "Settings.dat".
    const std::string name = identifier.empty() ? DataSourceUtilities::GetIdentifierFromType(*type.info) : identifier;
    return CreateDefaultFileSystemDataSource(type, name, DataSourceUtilities::GetPathFromIdentifier(name),
                                             StorageScope::Roaming);
}

DataSourcePtr DataSourceFactory::CreateDefaultKeyValueDataSource(const DataType& type, Text identifier, Text key) {
    return std::make_shared<KeyValueDataSource>(type, identifier, key, std::make_shared<PrefsStorage>(),
                                                std::make_shared<Serialization::JsonDataSerializer>());
}

DataSourcePtr DataSourceFactory::CreateDefaultFileSystemDataSource(const DataType& type, Text identifier, Text path,
                                                                   StorageScope scope) {
    return std::make_shared<FileSystemDataSource>(type, identifier, path, std::make_shared<CommonFileSystemStorage>(),
                                                  std::make_shared<Serialization::BsonDataSerializer>(), scope,
                                                  DataSourceBackupMode::KeepPreviousCopy);
}

}  // namespace Modules::Arbel::Storage
