#pragma once

#include <cstdio>
#include <span>

#include "dormant/errors.h"
#include "framework/ioc/disposable.h"

namespace Modules::Arbel::Io {

enum class SeekOrigin { Begin, Current, End };

/// A row of bytes. What a stream cannot do is a `NotSupportedError`.
class Stream : public IDisposable {
public:
    virtual bool CanRead() const = 0;
    virtual bool CanWrite() const = 0;
    virtual bool CanSeek() const { return false; }

    virtual std::int64_t Length() const { ThrowCannotSeek(); }
    virtual void SetLength(std::int64_t) { ThrowCannotSeek(); }
    virtual std::int64_t Position() const { ThrowCannotSeek(); }
    virtual void SetPosition(std::int64_t) { ThrowCannotSeek(); }
    std::int64_t Seek(std::int64_t offset, SeekOrigin origin);

    /// -1 at the end.
    virtual int ReadByte() = 0;
    virtual void WriteByte(std::uint8_t value) = 0;
    virtual void Flush() {}

    /// Gives the number of bytes stored, which is less than `count` only at the end.
    int Read(std::span<std::uint8_t> buffer, int offset, int count);
    void Write(std::span<const std::uint8_t> buffer, int offset, int count);
    std::string ReadToEnd();
    void Write(std::string_view bytes);

private:
    [[noreturn]] static void ThrowCannotSeek() { throw NotSupportedError("The stream cannot seek."); }
};

/// The `count` items from `offset` on; none when `count` is 0 or less.
template <class Byte>
std::span<Byte> CheckedRange(std::span<Byte> buffer, int offset, int count) {
    if (count <= 0) return {};
    if (offset < 0 || offset > std::ssize(buffer) - count) throw OutOfRangeError("The range is outside the buffer.");
    return buffer.subspan(offset, count);
}

/// Fills `target` from `source.ReadByte()` as far as it goes.
int ReadInto(auto& source, std::span<std::uint8_t> target) {
    int stored = 0;
    for (int value; stored < std::ssize(target) && (value = source.ReadByte()) >= 0;) target[stored++] = value;
    return stored;
}

/// Its bytes stay readable through `Bytes` after it is disposed.
class MemoryStream : public Stream {
public:
    explicit MemoryStream(std::string bytes = {}) : bytes(std::move(bytes)) {}

    const std::string& Bytes() const { return bytes; }

    bool CanRead() const override { return !isDisposed; }
    bool CanWrite() const override { return !isDisposed; }
    bool CanSeek() const override { return !isDisposed; }
    std::int64_t Length() const override { return std::ssize(bytes); }
    void SetLength(std::int64_t value) override;
    std::int64_t Position() const override { return position; }
    void SetPosition(std::int64_t value) override;
    int ReadByte() override;
    void WriteByte(std::uint8_t value) override;
    void Dispose() override { isDisposed = true; }

private:
    std::string bytes;
    std::int64_t position = 0;
    bool isDisposed = false;
};

/// A file, read or written from its start. Failures are `IoError`s; those of writing may show only in `Dispose`.
class FileStream : public Stream {
public:
    enum class Mode { Open, Create };

    FileStream(std::string path, Mode mode);

    bool CanRead() const override { return file && mode == Mode::Open; }
    bool CanWrite() const override { return file && mode == Mode::Create; }
    int ReadByte() override;
    void WriteByte(std::uint8_t value) override;
    void Flush() override;
    void Dispose() override;

private:
    std::FILE* File() const;
    [[noreturn]] void Fail() const;

    std::string path;
    Mode mode;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file;
};

}  // namespace Modules::Arbel::Io
