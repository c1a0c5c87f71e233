#pragma once

#include <memory>
#include <vector>

#include "engine/core/object.h"

namespace Engine {

class AudioDevice;
class AudioListener;
class AudioSource;

/// Lets the game be heard. Without this call, or without a sound card, the game runs the same but silent.
void OpenAudioDevice();

/// Moves the playing sources on with the unscaled clock, and shows the device the result at the end of each frame.
class AudioSystem final : public Object {
public:
    static AudioSystem& Instance();

    AudioSystem();
    ~AudioSystem() override;

    void SetDevice(std::unique_ptr<AudioDevice> value);

private:
    friend class AudioListener;
    friend class AudioSource;

    /// Takes a source that starts or resumes; it is dropped again once it no longer plays.
    void Track(const Ref<AudioSource>& source);
    std::uint64_t NewRun() { return ++lastRun; }
    void Advance();
    void UpdateDevice();

    std::vector<Ref<AudioSource>> sources;
    Ref<AudioListener> listener;
    std::unique_ptr<AudioDevice> device;
    std::uint64_t lastRun = 0;
};

}  // namespace Engine
