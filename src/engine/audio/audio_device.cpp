/*
 * Plays lists of voices through OpenAL. `Follow` cuts the list to the most important voices,
 * releases the sources of runs that are gone, and passes the rest to `Sound`, which starts new
 * runs and only adjusts known ones. Sources are kept by run and buffers by clip, so several runs
 * can share one decoded clip. The calls act on the current context, which `Handles` sets up and
 * takes down.
 */
#include "engine/audio/audio_device.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_clip.h"
#include "engine/core/runtime.h"

namespace Engine {

/// An open device and its context, which is made the current one.
struct AudioDevice::Handles {
    Handles(ALCdevice* device, const ALCint* attributes)
        : device(device), context(device ? alcCreateContext(device, attributes) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }

    // The order matters: a context is released before it is destroyed, and destroyed before its
    // device closes. It may no longer be the current one if another device was opened since.
    ~Handles() {
        if (context && alcGetCurrentContext() == context) alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (device) alcCloseDevice(device);
    }

    ALCdevice* device;
    ALCcontext* context;
};

namespace {

// `pan` must lie within -1 and 1, or the root is not a number; `AudioSource::ToVoice` clamps it. A
// pan of 0.6 gives the point (0.6, 0, -0.8), at distance 1 like all the others.
void ApplySettings(ALuint source, const Voice& voice) {
    alSourcef(source, AL_GAIN, voice.gain);
    alSourcef(source, AL_PITCH, voice.pitch);
    alSourcei(source, AL_LOOPING, voice.loop);
    // Panning is a place on the half circle in front of the listener.
    alSource3f(source, AL_POSITION, voice.pan, 0, -std::sqrt(1 - voice.pan * voice.pan));
}

void Upload(ALuint buffer, const AudioClip& clip) {
    const std::vector<std::int16_t> samples = clip.Decode();
    alBufferData(buffer, clip.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof samples[0]), clip.Frequency());
}

}  // namespace

std::unique_ptr<AudioDevice> AudioDevice::Open() {
    auto handles = std::make_unique<Handles>(alcOpenDevice(nullptr), nullptr);
    // Without a context nothing is returned, and `handles` closes the device, if one was opened,
    // on the way out.
    return std::unique_ptr<AudioDevice>(handles->context ? new AudioDevice(std::move(handles)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 loopbackFrequency,
                                 0};
    auto handles = std::make_unique<Handles>(alcLoopbackOpenDeviceSOFT(nullptr), attributes);
    return std::unique_ptr<AudioDevice>(handles->context ? new AudioDevice(std::move(handles)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> handles) : handles(std::move(handles)) {
    // Distance is already part of each voice's gain, so OpenAL must not fade the sound a second
    // time.
    alDistanceModel(AL_NONE);
}

AudioDevice::~AudioDevice() {
    // An empty list releases every source, which frees the buffers for deletion. The context is
    // still alive here, as `handles` is destroyed after this body.
    ReleaseUnlisted({});
    for (const auto& [id, buffer] : buffersByClip) alDeleteBuffers(1, &buffer.name);
}

void AudioDevice::Follow(std::vector<Voice> voices) {
    // Low numbers come first and equal ones keep their order, so of 40 voices the last 8 are cut.
    // A run that is cut loses its source; when it returns it counts as new and starts at its
    // `position`.
    std::ranges::stable_sort(voices, {}, &Voice::priority);
    if (std::ssize(voices) > maxVoices) voices.resize(maxVoices);
    ReleaseUnlisted(voices);
    for (const Voice& voice : voices) Sound(voice);
}

std::vector<float> AudioDevice::Render(int frames) {
    // Two floats for each frame, to match the stereo float format of `OpenLoopback`: 320 frames
    // give 640 values, or 10 ms.
    std::vector<float> samples(static_cast<std::size_t>(frames) * 2);
    alcRenderSamplesSOFT(handles->device, samples.data(), frames);
    return samples;
}

void AudioDevice::Sound(const Voice& voice) {
    const auto [entry, isNew] = sourcesByRun.try_emplace(voice.run);
    ALuint& source = entry->second;
    if (isNew) alGenSources(1, &source);
    ApplySettings(source, voice);
    // A known run keeps its own progress on the device, so a changed `position` has no effect
    // without a new run number.
    if (!isNew) return;

    alSourcei(source, AL_BUFFER, static_cast<ALint>(BufferOf(voice.clip)));
    alSourcef(source, AL_SEC_OFFSET, voice.position);
    alSourcePlay(source);
}

unsigned AudioDevice::BufferOf(const std::shared_ptr<AudioClip>& clip) {
    // The entry holds the clip weakly, so a buffer does not keep its clip alive. `ReleaseUnlisted`
    // deletes the buffer once the clip is gone.
    const auto [entry, isNew] = buffersByClip.try_emplace(clip->InstanceId(), Buffer{clip});
    Buffer& buffer = entry->second;
    if (!isNew) return buffer.name;

    alGenBuffers(1, &buffer.name);
    // A damaged clip is reported once and keeps its empty buffer.
    Guarded(clip.get(), [&] { Upload(buffer.name, *clip); });
    return buffer.name;
}

void AudioDevice::ReleaseUnlisted(const std::vector<Voice>& voices) {
    std::erase_if(sourcesByRun, [&](const auto& entry) {
        if (std::ranges::find(voices, entry.first, &Voice::run) != voices.end()) return false;
        alDeleteSources(1, &entry.second);
        return true;
    });
    // After the sources: a buffer cannot be deleted while one of them holds it.
    std::erase_if(buffersByClip, [](const auto& entry) {
        if (!entry.second.clip.expired()) return false;
        alDeleteBuffers(1, &entry.second.name);
        return true;
    });
}

}  // namespace Engine
