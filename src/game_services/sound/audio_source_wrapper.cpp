/*
 * Drives one audio source for the SoundManager: copies a config to it, fetches its clip, and
 * tracks why it is paused or muted. Playing can be asked for before an asynchronous clip has
 * arrived; isPlaying remembers the request and LoadClip fulfils it. CustomUpdate must run each
 * frame before IsDone, which relies on what it recorded.
 */
#include "game_services/sound/audio_source_wrapper.h"

#include "framework/services.h"
#include "game_services/sound/sound_manager.h"

namespace Kestro::Services {

void AudioSourceWrapper::Initialize(const std::shared_ptr<SoundConfig>& config, General::SoundCallback finishCallback) {
    typeOfSound = config->TypeOfSound();
    source->SetOutputGroup(config->OutputGroup());
    source->SetLoop(config->Loop());
    source->SetPriority(config->Priority());
    source->SetVolume(config->Volume());
    source->SetPitch(config->Pitch());
    source->SetStereoPan(config->StereoPan());
    source->SetSpatialBlend(config->SpatialBlend());
    source->SetDopplerLevel(config->DopplerLevel());
    source->SetSpread(static_cast<float>(config->Spread()));
    source->SetRolloffMode(config->RolloffMode());
    source->SetMinDistance(config->MinDistance());
    source->SetMaxDistance(config->MaxDistance());
    finishPlayCallback = std::move(finishCallback);

    if (!config->IsReferencedAsset()) return source->SetClip(config->Clip());
    if (!config->IsAsyncVersion()) return source->SetClip(config->LoadReferencedClip());
    clipLoad = RunTask(this, LoadClip(config));
}

Task AudioSourceWrapper::LoadClip(std::shared_ptr<SoundConfig> config) {
    const std::shared_ptr<AudioClip> clip = co_await config->LoadReferencedClipAsync();
    source->SetClip(clip);
    // Starts a sound whose Play() came before its clip. If it was paused meanwhile, isPlaying is
    // false and it stays silent.
    if (isPlaying && !source->IsPlaying()) source->Play();
}

bool AudioSourceWrapper::IsDone() const {
    // With no clip to come it would hold its slot for ever.
    if (!source->Clip()) return clipLoad.IsCompleted();
    // Time is 0 both before the start and after the end, and didStart tells them apart. Times of
    // 0, 0.4 and 0 on successive frames give not done, not done, done.
    return !source->Loop() && didStart && source->Time() <= 0;
}

void AudioSourceWrapper::Play() {
    source->Play();
    isPlaying = true;
}

void AudioSourceWrapper::Pause(const std::string& reason) {
    // An empty reason pauses without leaving a hold, so any later Unpause may end it.
    if (!reason.empty()) pausedReasons.push_back(reason);
    source->Pause();
    isPlaying = false;
}

void AudioSourceWrapper::Unpause(const std::string& reason) {
    // Removes every copy of the reason, so one release undoes repeated pauses. After Pause("a")
    // and Pause("b"), Unpause("a") changes nothing audible and Unpause("b") resumes.
    std::erase(pausedReasons, reason);
    if (!pausedReasons.empty()) return;
    source->Unpause();
    isPlaying = true;
}

void AudioSourceWrapper::Mute(const std::string& reason) {
    if (!reason.empty()) mutedReasons.push_back(reason);
    source->SetMute(true);
}

void AudioSourceWrapper::Unmute(const std::string& reason) {
    std::erase(mutedReasons, reason);
    if (!mutedReasons.empty()) return;
    // Releasing the last reason does not simply unmute: the player's switch for this type of sound
    // still decides.
    source->SetMute(!(typeOfSound == SoundType::Common ? Manager()->IsSoundEnabled() : Manager()->IsMusicEnabled()));
}

void AudioSourceWrapper::CustomUpdate(float) {
    didStart = didStart || source->Time() > 0;
}

std::string AudioSourceWrapper::ToString() const {
    const auto flag = [](bool value) { return value ? "True" : "False"; };
    return fmt::format("[AudioSourceWrapper] clip = {}; isPlaying = {}; loop = {}",
                       source->Clip() ? source->Clip()->Name() : "null", flag(source->IsPlaying()),
                       flag(source->Loop()));
}

Ref<General::ISoundManager> AudioSourceWrapper::Manager() {
    // The registered sound service comes first, the singleton only when there is none.
    if (!soundManager) soundManager = General::Services::SoundManager();
    if (!soundManager) soundManager = SoundManager::Instance();
    return soundManager;
}

}  // namespace Kestro::Services
