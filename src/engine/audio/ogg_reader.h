#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// The shape of a sound's samples. A frame is one sample of each channel.
struct SoundFormat {
    int channels = 0;
    int frequency = 0;  ///< Frames a second.
    std::int64_t frames = 0;
};

/// Reads a mono or stereo Ogg Vorbis file from memory. Anything else is a `ContentError` that names the file.
class OggReader {
public:
    /// Reads only the headers. `bytes` must outlive the reader.
    OggReader(std::string_view bytes, std::string fileName);
    OggReader(const OggReader&) = delete;
    ~OggReader();

    const SoundFormat& Format() const { return format; }

    /// All the samples, with the channels interleaved.
    std::vector<std::int16_t> Decode();

private:
    [[noreturn]] void Fail(std::string_view reason) const;

    struct Cursor;
    std::unique_ptr<Cursor> cursor;
    std::string fileName;
    SoundFormat format;
};

}  // namespace Engine
