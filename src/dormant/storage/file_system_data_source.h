#pragma once

#include "dormant/storage/data_source.h"
#include "dormant/storage/file_system_storage.h"

namespace Modules::Arbel::Storage {

enum class DataSourceFileKind { Actual = 0, Backup = 1, Temp = 2 };
ENUM_NAMES(DataSourceFileKind, Actual, Backup, Temp);

enum class DataSourceBackupMode { Disabled = 0, KeepPreviousCopy = 1 };
ENUM_NAMES(DataSourceBackupMode, Disabled, KeepPreviousCopy);

/// Keeps a model in a file and, if asked, the save before it in a companion, which stands in when the file is damaged.
class FileSystemDataSource : public DataSource {
public:
    using StoragePtr = std::shared_ptr<IFileSystemStorage>;

    /// A rooted path makes the scope `Undefined`, and with that scope the path is taken as it is.
    FileSystemDataSource(const DataType& type, const std::string& identifier, std::string path, StoragePtr storage,
                         SerializerPtr serializer, StorageScope scope, DataSourceBackupMode backupMode);
    FileSystemDataSource(const DataType& type, std::string path, StoragePtr storage, SerializerPtr serializer,
                         StorageScope scope, DataSourceBackupMode backupMode)
        : FileSystemDataSource(type, "", path, storage, serializer, scope, backupMode) {}

    bool IsExists() override;
    bool Exists(DataSourceFileKind kind) { return Storage->FileExists(GetAbsolutePath(kind)); }
    /// Reads a file without touching the loaded model.
    std::shared_ptr<DataModel> Peek(DataSourceFileKind kind) { return Detached(Read(GetAbsolutePath(kind))); }
    void Delete() override;
    void Delete(DataSourceFileKind kind);

    /// Without backups every kind is the one file.
    std::string GetAbsolutePath(DataSourceFileKind kind);

    const std::string Path;
    const StorageScope Scope;
    const DataSourceBackupMode BackupMode;
    const SerializerPtr Serializer;
    const StoragePtr Storage;

private:
    std::shared_ptr<Object> LoadDataModel() override;
    bool SaveDataModel(const DataModel& model) override;

    /// Throws for an unknown mode.
    bool KeepsPreviousCopy() const;
    std::shared_ptr<Object> Read(const std::string& path);
    bool Write(const std::string& path, const DataModel& model, const std::string& reportedPath);
    bool SaveWithRotation(const DataModel& model);
    bool SaveInPlace(const DataModel& model);
    void CreateFolderOf(const std::string& path);

    std::string absolutePath;
};

}  // namespace Modules::Arbel::Storage
