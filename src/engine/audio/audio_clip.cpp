/*
 * Holds a sound as its compressed bytes: the format is read once on construction, and the samples
 * are unpacked anew on each `Decode`.
 */
#include "engine/audio/audio_clip.h"

#include <fstream>
#include <sstream>

#include "engine/core/errors.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::FromFile(const std::filesystem::path& file) {
    const std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ContentError(file.string() + ": cannot be read");
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return FromBytes(std::move(bytes).str(), file.string());
}

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string bytes, const std::string& fileName) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(bytes), fileName));
}

// Members are initialized in the order of their declaration, so `bytes` is filled before
// `OggReader` reads it for `format`. The file "sounds/jump.ogg" gets the name "jump".
AudioClip::AudioClip(std::string content, const std::string& file)
    : bytes(std::move(content)),
      fileName(file),
      name(std::filesystem::path(file).stem().string()),
      format(OggReader(bytes, file).Format()) {}

std::vector<std::int16_t> AudioClip::Decode() const {
    return OggReader(bytes, fileName).Decode();
}

}  // namespace Engine
