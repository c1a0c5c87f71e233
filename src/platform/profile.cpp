/*
 * Settles which folder holds the game's files and opens the stores inside it. The order in opening
 * matters: the folder is made, locked and probed for writing before the preferences and the
 * journal are opened, so a second process is turned away before it touches either.
 */
#include "platform/profile.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>

#include "engine/core/errors.h"
#include "engine/core/runtime.h"
#include "platform/journal.h"
#include "platform/preference_store.h"

namespace Platform {

namespace fs = std::filesystem;

Profile& Profile::Get() {
    return Engine::Slot<Profile>();
}

fs::path Profile::DefaultFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks. With HOME as "/home/me"
    // the result is then "/home/me/.local/share/hosework".
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / "hosework";
    const char* home = std::getenv("HOME");
    if (!home || !*home) throw Engine::InvalidOperationError("there is no home folder; name one with --profile");
    return fs::path(home) / ".local/share/hosework";
}

void Profile::Open(const fs::path& path) {
    // A std::filesystem::filesystem_error is a std::system_error too, so a folder that cannot be
    // made also ends as an IoError.
    try {
        folder = fs::absolute(path);
        fs::create_directories(folder);
        lock.emplace(folder / "lock", O_RDWR | O_CREAT);
        if (!lock->TryLock()) {
            throw Engine::InvalidOperationError(
                fmt::format("the profile {} is in use by another process", path.string()));
        }
        if (::access(folder.c_str(), W_OK) != 0) throw std::system_error(errno, std::generic_category());
        PreferenceStore::Get().Open(folder / "prefs.json");
        Journal::Get().Open(folder / "journal.jsonl");
    } catch (const std::system_error& error) {
        throw Engine::IoError(
            fmt::format("the profile {} cannot be written: {}", path.string(), error.code().message()));
    }
}

const fs::path& Profile::Folder() {
    if (folder.empty()) folder = temporary.emplace().Path();
    return folder;
}

}  // namespace Platform
