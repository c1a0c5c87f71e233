#pragma once

#include "dormant/io/stream.h"

/// Base64 with the standard alphabet and padding, and no line breaks. A base stream must outlive its user.
namespace Modules::Arbel::Io::Base64 {

struct Base64CharSet {
    static constexpr int MaxSize = 64;
    static constexpr char PadCharacter = '=';
    static constexpr std::string_view EncodeLookup = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

    /// `MaxSize` or more marks a byte that is not of the alphabet.
    static constexpr std::array<std::uint8_t, 256> DecodeLookup = [] {
        std::array<std::uint8_t, 256> lookup{};
        lookup.fill(66);
        for (int i = 0; i < MaxSize; ++i) lookup[EncodeLookup[i]] = i;
        return lookup;
    }();
};

class Base64Reader : public IDisposable {
public:
    explicit Base64Reader(Stream& input, bool autoDisposeBaseStream = false)
        : BaseStream(input), AutoDisposeBaseStream(autoDisposeBaseStream) {}

    /// -1 at the end.
    int ReadByte();
    int Read(std::span<std::uint8_t> target, int offset, int count);
    void Dispose() override;

    Stream& BaseStream;
    const bool AutoDisposeBaseStream;

private:
    /// False when the input has ended before the group.
    bool ReadGroup();

    std::uint32_t buffer = 0;
    int bufferLength = 0;  ///< Bits at the low end of `buffer` that have not been returned.
    bool isDisposed = false;
};

class Base64Writer : public IDisposable {
public:
    explicit Base64Writer(Stream& output, bool autoDisposeBaseStream = false)
        : BaseStream(output), AutoDisposeBaseStream(autoDisposeBaseStream) {}

    void Write(std::uint8_t value);
    void Write(std::span<const std::uint8_t> source, int offset, int count);
    /// A group that is not full is written padded, and overwritten later: that takes an output that can seek.
    void Flush();
    void Dispose() override;

    Stream& BaseStream;
    const bool AutoDisposeBaseStream;

private:
    void WriteGroup();

    std::uint32_t buffer = 0;  ///< Up to three bytes, the first highest.
    int bufferIndex = 0;
    bool isFlushed = true;
    bool isDisposed = false;
};

enum class Base64StreamMode { Encode = 0, Decode = 1 };

/// Encodes what is written to it, or decodes what is read from it. Leaves the base stream open.
class Base64Stream : public Stream {
public:
    Base64Stream(Stream& baseStream, Base64StreamMode mode);

    bool CanRead() const override { return mode == Base64StreamMode::Decode && baseStream.CanRead(); }
    bool CanWrite() const override { return mode == Base64StreamMode::Encode && baseStream.CanWrite(); }
    int ReadByte() override;
    void WriteByte(std::uint8_t value) override;
    void Flush() override;
    void Dispose() override;

private:
    Stream& baseStream;
    Base64StreamMode mode;
    std::optional<Base64Reader> reader;
    std::optional<Base64Writer> writer;
    bool isDisposed = false;
};

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string text);

}  // namespace Modules::Arbel::Io::Base64
