/*
 * Carries out file operations with std::filesystem and Io::FileStream. Deleting, copying, moving
 * and creating folders run through WithIoErrors, which turns filesystem errors into the IoError
 * that callers such as FileSystemDataSource catch; the two existence tests return false instead of
 * throwing.
 */
#include "dormant/storage/file_system_storage.h"

#include "dormant/storage/storage_service.h"

namespace Modules::Arbel::Storage {
namespace {

namespace fs = std::filesystem;

void WithIoErrors(const std::function<void()>& work) {
    try {
        work();
    } catch (const fs::filesystem_error& error) {
        throw IoError(error.what());
    }
}

}  // namespace

std::string CommonFileSystemStorage::GetRootPath(StorageScope scope) {
    return ActiveStorageService().GetScopeLocation(scope);
}

bool CommonFileSystemStorage::FileExists(Path path) {
    // The error_code overload does not throw: a path that cannot be examined counts as missing,
    // and so does a directory.
    std::error_code ignored;
    return fs::is_regular_file(path, ignored);
}

std::unique_ptr<Io::Stream> CommonFileSystemStorage::CreateFile(Path path) {
    return std::make_unique<Io::FileStream>(path, Io::FileStream::Mode::Create);
}

std::unique_ptr<Io::Stream> CommonFileSystemStorage::OpenFile(Path path) {
    return std::make_unique<Io::FileStream>(path, Io::FileStream::Mode::Open);
}

void CommonFileSystemStorage::DeleteFile(Path path) {
    // fs::remove reports a missing file by returning false, not by an error, so there is no need
    // to test for it first.
    WithIoErrors([&] { fs::remove(path); });
}

void CommonFileSystemStorage::CopyFile(Path source, Path destination) {
    // Without options, copy_file fails when the destination exists, as the interface demands.
    WithIoErrors([&] { fs::copy_file(source, destination); });
}

void CommonFileSystemStorage::MoveFile(Path source, Path destination) {
    // A rename can silently replace an existing file, so the test has to come before it.
    if (FileExists(destination)) throw IoError("The file '" + destination + "' already exists.");
    ReplaceFile(source, destination);
}

void CommonFileSystemStorage::ReplaceFile(Path source, Path destination) {
    WithIoErrors([&] { fs::rename(source, destination); });
}

bool CommonFileSystemStorage::DirectoryExists(Path path) {
    std::error_code ignored;
    return fs::is_directory(path, ignored);
}

void CommonFileSystemStorage::CreateDirectory(Path path) {
    WithIoErrors([&] { fs::create_directories(path); });
}

void CommonFileSystemStorage::DeleteDirectory(Path path) {
    WithIoErrors([&] { fs::remove_all(path); });
}

}  // namespace Modules::Arbel::Storage
