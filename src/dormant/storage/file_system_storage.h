#pragma once

#include "dormant/io/stream.h"

namespace Modules::Arbel::Storage {

/// Names the folder in which a relative path lies.
enum class StorageScope { Undefined = 0, Roaming = 1, Local = 2, Cache = 3 };
ENUM_NAMES(StorageScope, Undefined, Roaming, Local, Cache);

/// Failures are `IoError`s.
class IFileSystemStorage {
public:
    using Path = const std::string&;

    virtual ~IFileSystemStorage() = default;

    virtual std::string GetRootPath(StorageScope scope) = 0;
    virtual bool FileExists(Path path) = 0;
    /// Truncates a file that exists.
    virtual std::unique_ptr<Io::Stream> CreateFile(Path path) = 0;
    virtual std::unique_ptr<Io::Stream> OpenFile(Path path) = 0;
    /// A missing file is no error.
    virtual void DeleteFile(Path path) = 0;
    /// These two fail when the destination exists.
    virtual void CopyFile(Path source, Path destination) = 0;
    virtual void MoveFile(Path source, Path destination) = 0;
    /// Moves over the destination in one step.
    virtual void ReplaceFile(Path source, Path destination) = 0;
};

class IHierarchicalFileSystemStorage : public IFileSystemStorage {
public:
    virtual bool DirectoryExists(Path path) = 0;
    /// With its missing parents.
    virtual void CreateDirectory(Path path) = 0;
    /// With all that it holds.
    virtual void DeleteDirectory(Path path) = 0;
};

/// The device's files, under the roots of the active host's storage service.
class CommonFileSystemStorage : public IHierarchicalFileSystemStorage {
public:
    std::string GetRootPath(StorageScope scope) override;
    bool FileExists(Path path) override;
    std::unique_ptr<Io::Stream> CreateFile(Path path) override;
    std::unique_ptr<Io::Stream> OpenFile(Path path) override;
    void DeleteFile(Path path) override;
    void CopyFile(Path source, Path destination) override;
    void MoveFile(Path source, Path destination) override;
    void ReplaceFile(Path source, Path destination) override;
    bool DirectoryExists(Path path) override;
    void CreateDirectory(Path path) override;
    void DeleteDirectory(Path path) override;
};

}  // namespace Modules::Arbel::Storage
