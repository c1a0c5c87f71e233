/*
 * Keeps the list of playing sources, moves them on in the Begin phase, and in LateDestruction
 * gives the device a fresh set of voices, so what is heard includes changes made between the two.
 * The device is optional: without one the sources still advance and are dropped when they end.
 */
#include "engine/audio/audio_system.h"

#include <algorithm>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace Engine {

void OpenAudioDevice() {
    std::unique_ptr<AudioDevice> device = AudioDevice::Open();
    if (!device) Log::Warning("No sound device could be opened; the game is silent");
    AudioSystem::Instance().SetDevice(std::move(device));
}

AudioSystem& AudioSystem::Instance() {
    return Slot<AudioSystem>();
}

AudioSystem::AudioSystem() {
    Runtime& runtime = Runtime::Current();
    runtime.Phase(FramePhase::Begin).Add(this, &AudioSystem::Advance);
    runtime.Phase(FramePhase::LateDestruction).Add(this, &AudioSystem::UpdateDevice);
    // No frame may follow while the game is in the background.
    runtime.BackgroundChanged.Add(this, [this](bool) { UpdateDevice(); });
}

// Defined here because destroying the `unique_ptr` needs the complete `AudioDevice`, which the
// header only forward-declares.
AudioSystem::~AudioSystem() = default;

void AudioSystem::SetDevice(std::unique_ptr<AudioDevice> value) {
    device = std::move(value);
}

void AudioSystem::Track(const Ref<AudioSource>& source) {
    // A source that pauses and resumes within a frame is still listed; a second entry would
    // advance it twice a frame.
    if (std::ranges::find(sources, source.Id(), &RefBase::Id) == sources.end()) sources.push_back(source);
}

void AudioSystem::Advance() {
    // Erasing first means that the loop below never dereferences a dead source.
    std::erase_if(sources, [](const Ref<AudioSource>& source) { return !source || !source->IsPlaying(); });
    for (const Ref<AudioSource>& source : sources) source->Advance(Time::UnscaledDelta());
}

void AudioSystem::UpdateDevice() {
    if (!device) return;
    const bool isHeard = !Runtime::Current().IsInBackground();
    std::vector<Voice> voices;
    for (const Ref<AudioSource>& source : sources) {
        // Sources can stop or die after `Advance` has pruned the list, so both are tested again.
        // In the background the device receives an empty list.
        if (isHeard && source && source->IsPlaying() && !source->Mute()) voices.push_back(source->ToVoice(listener));
    }
    device->Follow(std::move(voices));
}

}  // namespace Engine
