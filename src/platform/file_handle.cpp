/*
 * Ties a POSIX descriptor to an object's lifetime and turns failed calls into exceptions that name
 * the path.
 */
#include "platform/file_handle.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Platform {

// `O_CLOEXEC` keeps programs started by `exec` from inheriting the descriptor. The mode counts
// only if the call creates the file.
FileHandle::FileHandle(const std::filesystem::path& path, int flags)
    : path(path), descriptor(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {
    if (descriptor < 0) Fail();
}

FileHandle::~FileHandle() {
    ::close(descriptor);
}

void FileHandle::Write(std::string_view bytes) {
    while (!bytes.empty()) {
        // May take only part: if 4 of 10 bytes are written, the next round offers the other 6.
        const ssize_t written = ::write(descriptor, bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) Fail();
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
}

void FileHandle::Sync() {
    if (::fsync(descriptor) != 0) Fail();
}

bool FileHandle::TryLock() {
    if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return true;
    if (errno != EWOULDBLOCK) Fail();
    return false;
}

void FileHandle::Fail() const {
    // Saved first, as building the path's text could change `errno`.
    const int code = errno;
    throw std::system_error(code, std::generic_category(), path.string());
}

}  // namespace Platform
