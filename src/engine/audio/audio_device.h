#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Engine {

class AudioClip;

/// One sound that should be heard now.
struct Voice {
    std::uint64_t run = 0;  ///< Identifies the sound from one list to the next; a restart or a seek changes it.
    std::shared_ptr<AudioClip> clip;
    float position = 0;  ///< Seconds; only read when the run was not in the last list.
    float gain = 1;
    float pitch = 1;
    float pan = 0;
    bool loop = false;
    int priority = 0;
};

/// The sound card. It keeps no time for the game: it only follows the list of voices that it is shown.
class AudioDevice {
public:
    static constexpr int maxVoices = 32;
    static constexpr int loopbackFrequency = 32000;

    /// The default sound card, or nothing when there is none.
    static std::unique_ptr<AudioDevice> Open();
    /// A device that plays nowhere and mixes on demand, for `Render`.
    static std::unique_ptr<AudioDevice> OpenLoopback();

    AudioDevice(const AudioDevice&) = delete;
    ~AudioDevice();

    /// Starts the new runs, updates the known ones and silences those that are no longer listed.
    void Follow(std::vector<Voice> voices);

    /// A loopback device's next frames, left and right interleaved.
    std::vector<float> Render(int frames);

private:
    struct Handles;
    struct Buffer {
        std::weak_ptr<AudioClip> clip;
        unsigned name = 0;
    };

    explicit AudioDevice(std::unique_ptr<Handles> handles);

    void Sound(const Voice& voice);
    unsigned BufferOf(const std::shared_ptr<AudioClip>& clip);
    void ReleaseUnlisted(const std::vector<Voice>& voices);

    std::unique_ptr<Handles> handles;
    std::map<std::uint64_t, unsigned> sourcesByRun;
    std::map<std::uint64_t, Buffer> buffersByClip;
};

}  // namespace Engine
