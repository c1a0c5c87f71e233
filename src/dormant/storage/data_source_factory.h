/*
 * Turns a model type into a data source, through an interface, its standard implementation and
 * template shortcuts that take the type as a parameter. The shortcuts call the interface, so they
 * work with another factory too.
 */
#pragma once

#include "dormant/storage/data_source_hub.h"
#include "dormant/storage/file_system_storage.h"

namespace Modules::Arbel::Storage {

/// Makes sources, which the caller then adds to a hub. An empty identifier stands for the type's.
class IDataSourceFactory {
public:
    using Text = const std::string&;

    virtual ~IDataSourceFactory() = default;

    virtual DataSourcePtr CreateDefaultDataSource(const DataType& type, Text identifier) = 0;
    virtual DataSourcePtr CreateDefaultKeyValueDataSource(const DataType& type, Text identifier, Text key) = 0;
    virtual DataSourcePtr CreateDefaultFileSystemDataSource(const DataType& type, Text identifier, Text path,
                                                            StorageScope scope) = 0;
};

/// Files are BSON with a backup, by default "<identifier>.dat" in the roaming folder; preferences are JSON.
class DataSourceFactory : public IDataSourceFactory {
public:
    DataSourcePtr CreateDefaultDataSource(const DataType& type, Text identifier) override;
    DataSourcePtr CreateDefaultKeyValueDataSource(const DataType& type, Text identifier, Text key) override;
    DataSourcePtr CreateDefaultFileSystemDataSource(const DataType& type, Text identifier, Text path,
                                                    StorageScope scope) override;

    bool AllowFallbackToPrefs = false;
};

namespace DataSourceFactoryExtensions {

// The empty identifier is replaced by the type's name, from which DataSourceFactory also derives
// the file name.
template <class T>
DataSourcePtr CreateDefaultDataSource(IDataSourceFactory& factory) {
    return factory.CreateDefaultDataSource(DataType::Of<T>(), "");
}

// The identifier comes from the type, whatever the path. Two sources of the same T for different
// paths therefore carry the same identifier, and a DataSourceHub accepts just one of them; call
// the member function with explicit identifiers to keep both.
template <class T>
DataSourcePtr CreateDefaultFileSystemDataSource(IDataSourceFactory& factory, const std::string& path,
                                                StorageScope scope) {
    return factory.CreateDefaultFileSystemDataSource(DataType::Of<T>(), "", path, scope);
}

// The key does not enter the identifier either, so sources of one T under different keys need
// explicit identifiers to share a hub.
template <class T>
DataSourcePtr CreateDefaultKeyValueDataSource(IDataSourceFactory& factory, const std::string& key) {
    return factory.CreateDefaultKeyValueDataSource(DataType::Of<T>(), "", key);
}

}  // namespace DataSourceFactoryExtensions
}  // namespace Modules::Arbel::Storage
