/*
 * Stores a model in a file and protects the earlier content while new data is written. Both ways
 * of saving fill a side file first and touch the main one once that has succeeded; with backups,
 * the old file becomes a companion that LoadDataModel reads when the main file yields nothing.
 * Read and Write turn errors of streams and serializers into log entries and a null or false
 * result, which lets that fallback run.
 */
#include "dormant/storage/file_system_data_source.h"

#include "dormant/utilities/blank.h"

namespace Modules::Arbel::Storage {
namespace {

namespace fs = std::filesystem;
using enum DataSourceFileKind;

// Puts the suffix before the last extension and stays in the same folder: "data/Settings.dat" with
// "bak" gives "data/Settings_bak.dat".
std::string Companion(const fs::path& file, std::string_view suffix) {
    return fmt::format("{0}_{1}{2}", (file.parent_path() / file.stem()).string(), suffix, file.extension().string());
}

}  // namespace

// Scope is worked out from the member Path, since the parameter has been moved from by then; this
// needs Path to be declared before Scope in the class.
FileSystemDataSource::FileSystemDataSource(const DataType& type, const std::string& identifier, std::string path,
                                           StoragePtr storage, SerializerPtr serializer, StorageScope scope,
                                           DataSourceBackupMode backupMode)
    : DataSource(type, identifier),
      Path(std::move(path)),
      Scope(fs::path(Path).is_absolute() ? StorageScope::Undefined : scope),
      BackupMode(backupMode),
      Serializer(std::move(serializer)),
      Storage(std::move(storage)) {
    if (IsBlank(Path)) throw ArgumentNullError("path");
    if (!Storage) throw ArgumentNullError("storage");
    if (!Serializer) throw ArgumentNullError("serializer");
    if (Scope == StorageScope::Undefined) absolutePath = Path;
}

std::string FileSystemDataSource::GetAbsolutePath(DataSourceFileKind kind) {
    // The root is looked up on first use and the joined path is kept. For an Undefined scope the
    // constructor has filled it in already, so the storage is not asked.
    if (absolutePath.empty()) absolutePath = fs::path(Storage->GetRootPath(Scope)) / Path;
    if (BackupMode == DataSourceBackupMode::Disabled || kind == Actual) return absolutePath;
    if (kind == Backup) return Companion(absolutePath, "bak");
    if (kind == Temp) return Companion(absolutePath, "tmp");
    throw NotSupportedError(fmt::format("File kind '{0}' is not supported.", EnumName(kind)));
}

bool FileSystemDataSource::KeepsPreviousCopy() const {
    if (BackupMode == DataSourceBackupMode::KeepPreviousCopy) return true;
    if (BackupMode == DataSourceBackupMode::Disabled) return false;
    throw NotSupportedError(fmt::format("Backup mode '{0}' is not supported.", EnumName(BackupMode)));
}

bool FileSystemDataSource::IsExists() {
    const bool mayHaveBackup = KeepsPreviousCopy();
    return Exists(Actual) || (mayHaveBackup && Exists(Backup));
}

void FileSystemDataSource::Delete() {
    if (!KeepsPreviousCopy()) return Delete(Actual);
    // The backup has to go as well, or the next Load would bring the deleted model back from it.
    for (const DataSourceFileKind kind : {Temp, Actual, Backup}) Delete(kind);
}

void FileSystemDataSource::Delete(DataSourceFileKind kind) {
    // Without backups GetAbsolutePath maps each kind to the main file, so deleting Backup or Temp
    // would otherwise delete the model itself.
    if (BackupMode == DataSourceBackupMode::Disabled && kind != Actual) return;
    Storage->DeleteFile(GetAbsolutePath(kind));
}

std::shared_ptr<Object> FileSystemDataSource::LoadDataModel() {
    const bool mayHaveBackup = KeepsPreviousCopy();
    const std::shared_ptr<Object> data = Read(GetAbsolutePath(Actual));
    return data || !mayHaveBackup ? data : Read(GetAbsolutePath(Backup));
}

bool FileSystemDataSource::SaveDataModel(const DataModel& model) {
    return KeepsPreviousCopy() ? SaveWithRotation(model) : SaveInPlace(model);
}

// With v1 as the backup and v2 as the file, saving v3 writes it to the temporary file, deletes v1,
// renames v2 to the backup and then v3 to the file. An interruption between the two renames leaves
// no main file, and the next load takes v2 from the backup.
bool FileSystemDataSource::SaveWithRotation(const DataModel& model) {
    const std::string actual = GetAbsolutePath(Actual);
    const std::string temporary = GetAbsolutePath(Temp);
    if (!Write(temporary, model, temporary)) return false;
    if (Storage->FileExists(actual)) {
        // MoveFile refuses an existing destination, so the old backup has to make room first.
        Delete(Backup);
        Storage->MoveFile(actual, GetAbsolutePath(Backup));
    }
    Storage->MoveFile(temporary, actual);
    return true;
}

// The only copy is replaced once the new one is whole.
bool FileSystemDataSource::SaveInPlace(const DataModel& model) {
    const std::string actual = GetAbsolutePath(Actual);
    // Built directly, because in this mode GetAbsolutePath(Temp) would return the main file.
    const std::string aside = Companion(actual, "tmp");
    const bool isWritten = Write(aside, model, actual);
    try {
        isWritten ? Storage->ReplaceFile(aside, actual) : Storage->DeleteFile(aside);
        return isWritten;
    } catch (const IoError&) {
        LogFailure("Failed to save file '" + actual + "'. See below for details.");
        return false;
    }
}

std::shared_ptr<Object> FileSystemDataSource::Read(const std::string& path) {
    if (!Storage->FileExists(path)) return nullptr;
    std::shared_ptr<Object> data;
    try {
        if (!TryDeserialize(Serializer, *Storage->OpenFile(path), data)) LogUnsupported(Serializer);
    } catch (const IoError&) {
        LogFailure("Failed to load file '" + path + "'. See below for details.");
    } catch (const std::exception&) {
        LogFailure("Failed to deserialize object from file '" + path + "'. See below for details.");
    }
    return data;
}

bool FileSystemDataSource::Write(const std::string& path, const DataModel& model, const std::string& reportedPath) {
    CreateFolderOf(path);
    try {
        const std::unique_ptr<Io::Stream> file = Storage->CreateFile(path);
        const bool isSupported = TrySerialize(Serializer, model, *file);
        // Closed inside the try, so that an error thrown on closing is logged and makes the result
        // false before the caller moves the file.
        file->Dispose();
        if (isSupported) return true;
        LogUnsupported(Serializer);
    } catch (const IoError&) {
        LogFailure("Failed to save file '" + reportedPath + "'. See below for details.");
    } catch (const std::exception&) {
        LogFailure("Failed to serialize object to file '" + reportedPath + "'. See below for details.");
    }
    return false;
}

void FileSystemDataSource::CreateFolderOf(const std::string& path) {
    // A storage without folders fails the cast and is left alone; a bare file name has an empty
    // parent and needs no folder.
    auto* folders = dynamic_cast<IHierarchicalFileSystemStorage*>(Storage.get());
    const std::string folder = fs::path(path).parent_path();
    if (folders && !folder.empty() && !folders->DirectoryExists(folder)) folders->CreateDirectory(folder);
}

}  // namespace Modules::Arbel::Storage
