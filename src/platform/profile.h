#pragma once

#include <filesystem>
#include <optional>

#include "platform/file_handle.h"
#include "platform/temporary_folder.h"

namespace Platform {

/// The folder that holds everything the game keeps between launches. One process uses it at a time.
class Profile {
public:
    /// The running game's profile.
    static Profile& Get();

    /// The game's place in the user's data folder.
    static std::filesystem::path DefaultFolder();

    /// Makes and locks the folder, and points the preference store and the journal at their files in it.
    /// Throws when it cannot be written or is in use.
    void Open(const std::filesystem::path& path);

    /// The opened folder or, when none was opened, a temporary one that goes with the `Runtime`.
    const std::filesystem::path& Folder();

private:
    std::optional<TemporaryFolder> temporary;
    std::optional<FileHandle> lock;
    std::filesystem::path folder;
};

}  // namespace Platform
