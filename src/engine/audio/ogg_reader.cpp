/*
 * Decodes an Ogg Vorbis file held in memory into 16-bit samples through vorbisfile. The
 * constructor opens the stream over a `Cursor`, whose callbacks take the place of file access, and
 * rejects unsuitable files before any sample is decoded. `Decode` then reads on from the decoder's
 * current position to the end, so the samples come out once per reader.
 */
#include "engine/audio/ogg_reader.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <fmt/format.h>
#include <vorbis/vorbisfile.h>

#include <array>
#include <bit>
#include <cstdio>

#include "engine/core/errors.h"

namespace Engine {
namespace {

/// Walks the Ogg pages from the start. The decoder plays a file cut short up to its cut, so this is what tells.
bool IsWholeStream(std::string_view bytes) {
    constexpr std::size_t headerSize = 27;
    constexpr std::size_t segmentCountAt = 26;
    constexpr std::size_t flagsAt = 5;
    constexpr unsigned endOfStream = 0x04;
    bool hasEnded = false;
    std::size_t page = 0;
    while (page < bytes.size()) {
        const std::string_view rest = bytes.substr(page);
        // The size test comes first so that `byte` cannot read past the end. The test on the
        // segment table below does the same for the lengths.
        if (rest.size() < headerSize || !rest.starts_with("OggS")) return false;
        const auto byte = [&](std::size_t at) { return static_cast<unsigned char>(rest[at]); };
        const std::size_t segments = byte(segmentCountAt);
        if (rest.size() < headerSize + segments) return false;
        std::size_t length = headerSize + segments;
        // A page is its header, a table of segment lengths, and the segments. With two segments of
        // 255 and 10 bytes it takes 27 + 2 + 265 = 294 bytes.
        for (std::size_t segment = 0; segment < segments; ++segment) length += byte(headerSize + segment);
        // Overwritten by each page, so only the last one decides. Empty input never gets here and
        // counts as not whole.
        hasEnded = (byte(flagsAt) & endOfStream) != 0;
        page += length;
    }
    // A last page whose body is cut off puts `page` beyond the size, which fails here even if its
    // header carries the end flag.
    return hasEnded && page == bytes.size();
}

}  // namespace

/// The decoder and the bytes that it reads as if they were a file.
struct OggReader::Cursor {
    ~Cursor() { ov_clear(&file); }

    static std::size_t Read(void* target, std::size_t size, std::size_t count, void* self) {
        auto& cursor = *static_cast<Cursor*>(self);
        // At the end this copies nothing, and the zero tells the decoder that the data is over.
        // `copy` throws for an offset beyond the size, which `Seek` rules out.
        const std::size_t copied = cursor.bytes.copy(static_cast<char*>(target), size * count, cursor.offset);
        cursor.offset += copied;
        return copied / size;
    }

    static int Seek(void* self, ogg_int64_t offset, int origin) {
        auto& cursor = *static_cast<Cursor*>(self);
        if (origin == SEEK_CUR) offset += Tell(self);
        if (origin == SEEK_END) offset += std::ssize(cursor.bytes);
        // An offset equal to the size is allowed: the decoder seeks to the end to learn the
        // length.
        if (offset < 0 || offset > std::ssize(cursor.bytes)) return -1;
        cursor.offset = static_cast<std::size_t>(offset);
        return 0;
    }

    static long Tell(void* self) { return static_cast<long>(static_cast<Cursor*>(self)->offset); }

    std::string_view bytes;
    std::size_t offset = 0;
    OggVorbis_File file{};
};

OggReader::OggReader(std::string_view bytes, std::string fileName)
    : cursor(std::make_unique<Cursor>()), fileName(std::move(fileName)) {
    cursor->bytes = bytes;
    // There is no close callback, because the bytes belong to the caller.
    const ov_callbacks callbacks{Cursor::Read, Cursor::Seek, nullptr, Cursor::Tell};
    if (ov_open_callbacks(cursor.get(), &cursor->file, nullptr, 0, callbacks) != 0) Fail("not an Ogg Vorbis file");
    // Chained streams may each have their own rate and channel count, while `format` can describe
    // only one.
    if (ov_streams(&cursor->file) != 1) Fail("holds more than one sound");
    if (!IsWholeStream(bytes)) Fail("is cut short");

    const vorbis_info& info = *ov_info(&cursor->file, -1);
    format = {info.channels, static_cast<int>(info.rate), ov_pcm_total(&cursor->file, -1)};
    if (format.channels > 2) Fail("is neither mono nor stereo");
    if (format.frames <= 0) Fail("holds no samples");
}

OggReader::~OggReader() = default;

std::vector<std::int16_t> OggReader::Decode() {
    constexpr int bigEndian = std::endian::native == std::endian::big;
    constexpr int sampleSize = sizeof(std::int16_t);
    constexpr int isSigned = 1;

    std::vector<std::int16_t> samples;
    std::array<std::int16_t, 4096> chunk;
    // `ov_read` returns bytes, not samples: 4096 bytes are 2048 samples, or 1024 stereo frames.
    // Zero is the end and a negative value an error or a gap in the data. Asking for the native
    // byte order lets the chunk be used directly as 16-bit integers.
    while (const long size = ov_read(&cursor->file, reinterpret_cast<char*>(chunk.data()), sizeof chunk, bigEndian,
                                     sampleSize, isSigned, nullptr)) {
        if (size < 0) Fail("is damaged");
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + size / sampleSize);
    }
    return samples;
}

void OggReader::Fail(std::string_view reason) const {
    throw ContentError(fmt::format("{}: {}", fileName, reason));
}

}  // namespace Engine
