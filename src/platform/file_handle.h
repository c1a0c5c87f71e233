#pragma once

#include <filesystem>
#include <string_view>

namespace Platform {

/// An open file, for what streams cannot do: syncing and locking. Failures throw `std::system_error`.
class FileHandle {
public:
    /// `flags` are those of POSIX `open`.
    FileHandle(const std::filesystem::path& path, int flags);
    ~FileHandle();
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    void Write(std::string_view bytes);
    void Sync();

    /// Takes the file's exclusive lock, which ends with the handle or the process. False when another holds it.
    bool TryLock();

private:
    [[noreturn]] void Fail() const;

    std::filesystem::path path;
    int descriptor;
};

}  // namespace Platform
