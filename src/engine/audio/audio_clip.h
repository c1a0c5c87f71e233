#pragma once

#include <filesystem>

#include "engine/assets/asset.h"
#include "engine/audio/ogg_reader.h"

namespace Engine {

/// A recorded sound, loaded from an ".ogg" file. It stays compressed: only a sound card ever needs the samples.
class AudioClip final : public Asset {
public:
    /// These throw a `ContentError` that names the file when it is not a readable Ogg Vorbis sound.
    static std::shared_ptr<AudioClip> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<AudioClip> FromBytes(std::string bytes, const std::string& fileName);

    /// At first the file's name without its extension.
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    /// Seconds.
    float Length() const { return static_cast<float>(format.frames) / static_cast<float>(format.frequency); }
    int Channels() const { return format.channels; }
    int Frequency() const { return format.frequency; }

    /// All the samples, with the channels interleaved.
    std::vector<std::int16_t> Decode() const;

private:
    AudioClip(std::string bytes, const std::string& fileName);

    std::string bytes;
    std::string fileName;
    std::string name;
    SoundFormat format;
};

}  // namespace Engine
