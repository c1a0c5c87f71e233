/*
 * Converts between bytes and Base64 text over a `Stream`, one group of three bytes or four
 * characters at a time. The reader and the writer each keep the current group in a bit buffer.
 * `Base64Stream` wraps one of the two, picked by its mode, and the string functions at the end run
 * it over a `MemoryStream`. Output is complete only after a flush or `Dispose`, since one or two
 * bytes may still wait for a third.
 */
#include "dormant/io/base64.h"

namespace Modules::Arbel::Io::Base64 {
namespace {

constexpr int groupBytes = 3;
constexpr int groupCharacters = 4;

}  // namespace

// Takes the highest eight unread bits; the mask drops those above, which were returned before.
// "TWFu" loads 24 bits and yields 0x4D, 0x61 and 0x6E before another group is read.
int Base64Reader::ReadByte() {
    if (bufferLength < 8 && !ReadGroup()) return -1;
    bufferLength -= 8;
    return (buffer >> bufferLength) & 0xFF;
}

bool Base64Reader::ReadGroup() {
    for (int count = 0; count < groupCharacters; ++count) {
        const int character = BaseStream.ReadByte();
        // The input may end between groups, but not after one to three characters of a group.
        if (character < 0 && count == 0) return false;
        if (character < 0) throw EndOfStreamError("Unexpected end of stream.");
        if (character == Base64CharSet::PadCharacter) continue;
        const int value = Base64CharSet::DecodeLookup[character];
        if (value >= Base64CharSet::MaxSize) throw FormatError("Non-valid character in base64");
        buffer = buffer << 6 | value;
        bufferLength += 6;
    }
    if (bufferLength < 8) throw FormatError("Too much padding in base64");
    return true;
}

int Base64Reader::Read(std::span<std::uint8_t> target, int offset, int count) {
    return ReadInto(*this, CheckedRange(target, offset, count));
}

void Base64Reader::Dispose() {
    if (!std::exchange(isDisposed, true) && AutoDisposeBaseStream) BaseStream.Dispose();
}

void Base64Writer::Write(std::uint8_t value) {
    buffer |= value << (16 - 8 * bufferIndex);
    // Has to precede the call below, because `Flush` returns at once while this is true.
    isFlushed = false;
    if (++bufferIndex == groupBytes) Flush();
}

void Base64Writer::Write(std::span<const std::uint8_t> source, int offset, int count) {
    for (const std::uint8_t value : CheckedRange(source, offset, count)) Write(value);
}

void Base64Writer::Flush() {
    if (isFlushed) return;
    if (bufferIndex == groupBytes) {
        WriteGroup();
        buffer = bufferIndex = 0;
    } else {
        // Keeps the group in `buffer` and goes back to its start, so that later bytes complete it
        // in place: after 'M' the output holds "TQ==", and adding 'a' makes it "TWE=" at the next
        // flush.
        const std::int64_t groupStart = BaseStream.Position();
        WriteGroup();
        BaseStream.SetPosition(groupStart);
    }
    isFlushed = true;
}

void Base64Writer::WriteGroup() {
    for (int i = 0; i < groupCharacters; ++i) {
        const char data = Base64CharSet::EncodeLookup[(buffer >> (18 - 6 * i)) % Base64CharSet::MaxSize];
        BaseStream.WriteByte(i <= bufferIndex ? data : Base64CharSet::PadCharacter);
    }
}

void Base64Writer::Dispose() {
    if (std::exchange(isDisposed, true)) return;
    Flush();
    if (AutoDisposeBaseStream) BaseStream.Dispose();
}

Base64Stream::Base64Stream(Stream& baseStream, Base64StreamMode mode) : baseStream(baseStream), mode(mode) {
    if (mode == Base64StreamMode::Encode) writer.emplace(baseStream);
    if (mode == Base64StreamMode::Decode) reader.emplace(baseStream);
    if (!writer && !reader) throw NotImplementedError("mode");
}

int Base64Stream::ReadByte() {
    if (!CanRead()) throw NotSupportedError("Base64Stream");
    return reader->ReadByte();
}

void Base64Stream::WriteByte(std::uint8_t value) {
    if (!CanWrite()) throw NotSupportedError("Base64Stream");
    writer->Write(value);
}

void Base64Stream::Flush() {
    if (writer) writer->Flush();
    baseStream.Flush();
}

void Base64Stream::Dispose() {
    if (std::exchange(isDisposed, true)) return;
    if (reader) reader->Dispose();
    if (writer) writer->Dispose();
}

std::string ToBase64(std::string_view bytes) {
    MemoryStream text;
    Base64Stream encoder(text, Base64StreamMode::Encode);
    encoder.Write(bytes);
    // Writes the last group if it is not full; without this its bytes would be lacking from the
    // text.
    encoder.Dispose();
    return text.Bytes();
}

std::string FromBase64(std::string text) {
    MemoryStream input(std::move(text));
    return Base64Stream(input, Base64StreamMode::Decode).ReadToEnd();
}

}  // namespace Modules::Arbel::Io::Base64
