/*
 * Builds the bulk calls of a stream on its single-byte ones, and supplies those for a string in
 * memory and for a C file. Closing a file flushes it first, so that write errors can still be
 * thrown.
 */
#include "dormant/io/stream.h"

#include <unistd.h>

namespace Modules::Arbel::Io {
namespace {

void RequireOpen(bool isOpen) {
    if (!isOpen) throw DisposedError("The stream is closed.");
}

}  // namespace

// With a length of 10, an offset of -3 from `End` sets and returns position 7.
std::int64_t Stream::Seek(std::int64_t offset, SeekOrigin origin) {
    if (origin == SeekOrigin::Current) offset += Position();
    if (origin == SeekOrigin::End) offset += Length();
    SetPosition(offset);
    return offset;
}

int Stream::Read(std::span<std::uint8_t> buffer, int offset, int count) {
    return ReadInto(*this, CheckedRange(buffer, offset, count));
}

void Stream::Write(std::span<const std::uint8_t> buffer, int offset, int count) {
    for (const std::uint8_t value : CheckedRange(buffer, offset, count)) WriteByte(value);
}

std::string Stream::ReadToEnd() {
    std::string bytes;
    for (int value; (value = ReadByte()) >= 0;) bytes += static_cast<char>(value);
    return bytes;
}

void Stream::Write(std::string_view bytes) {
    for (const char value : bytes) WriteByte(value);
}

void MemoryStream::SetLength(std::int64_t value) {
    if (value < 0) throw OutOfRangeError("value");
    bytes.resize(value);
    position = std::min(position, value);
}

void MemoryStream::SetPosition(std::int64_t value) {
    if (value < 0) throw OutOfRangeError("value");
    position = value;
}

int MemoryStream::ReadByte() {
    RequireOpen(!isDisposed);
    // The cast keeps byte 0xFF at 255; as a signed `char` it would look like the end.
    return position < Length() ? static_cast<std::uint8_t>(bytes[position++]) : -1;
}

void MemoryStream::WriteByte(std::uint8_t value) {
    RequireOpen(!isDisposed);
    // A position past the end is allowed, and the gap fills with zeros: writing at 5 in a stream
    // of 2 bytes gives a length of 6.
    if (position >= Length()) bytes.resize(position + 1);
    bytes[position++] = static_cast<char>(value);
}

// Opens through `this->path`, since the parameter has been moved from by then. `path` must stay
// declared before `file`. `Create` empties an existing file.
FileStream::FileStream(std::string path, Mode mode)
    : path(std::move(path)),
      mode(mode),
      file(std::fopen(this->path.c_str(), mode == Mode::Open ? "rb" : "wb"), std::fclose) {
    if (!file) Fail();
}

int FileStream::ReadByte() {
    const int value = std::fgetc(File());
    if (value == EOF && std::ferror(File())) Fail();
    return value == EOF ? -1 : value;
}

void FileStream::WriteByte(std::uint8_t value) {
    if (std::fputc(value, File()) == EOF) Fail();
}

void FileStream::Flush() {
    // `fflush` hands the C buffer to the system before `fsync` asks for it to reach the disk. On a
    // file that is closed or open for reading this does nothing.
    if (CanWrite() && (std::fflush(File()) != 0 || fsync(fileno(File())) != 0)) Fail();
}

void FileStream::Dispose() {
    Flush();
    file.reset();
}

std::FILE* FileStream::File() const {
    RequireOpen(file != nullptr);
    return file.get();
}

void FileStream::Fail() const {
    throw IoError(fmt::format("{}: {}", path, std::generic_category().message(errno)));
}

}  // namespace Modules::Arbel::Io
