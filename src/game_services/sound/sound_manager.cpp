/*
 * Plays, limits, fades, pauses and mutes the game's sounds, each a wrapper made from a template
 * and a config found by key. A sound started by key is entered in two lists, one of all active
 * sounds and one for its key. Stopping only queues a sound in soundsToRemove; OnFrame then takes
 * it out, runs its finish callback and destroys it. Muting combines the player's two switches with
 * reasons held by each wrapper.
 */
#include "game_services/sound/sound_manager.h"

#include "engine/tween/tween.h"
#include "framework/services.h"

namespace Kestro::Services {

using General::SoundHandle;

namespace {

/// Nothing for a sound that is gone, or is somebody else's.
Ref<AudioSourceWrapper> Own(const SoundHandle& wrapper) {
    return wrapper.As<AudioSourceWrapper>();
}

// Runs on unscaled time, so a fade is not tied to the speed of game time.
Tween FadeVolume(const Ref<AudioSourceWrapper>& sound, float from, float to, float duration) {
    return Tween::Value(sound, from, to, duration, [sound](float volume) { sound->SetVolume(volume); })
        .SetTime(TimeKind::Unscaled);
}

}  // namespace

void SoundManager::OnCreated() {
    SingletonBehaviour::OnCreated();
    ReadSwitches();
}

void SoundManager::InitializeService(General::Ioc::IServiceContainer&, Callback<> onCompleteCallback, ErrorCallback) {
    ReadSwitches();
    // Reported before the preload begins, so start-up does not wait for clips.
    onCompleteCallback();
    PreloadSoundConfigs();
}

Ref<General::IStatisticsManager> SoundManager::StatisticsService() {
    return General::Services::StatisticsManager();
}

void SoundManager::PreloadSoundConfigs() {
    for (const auto& config : soundConfigs.Values()) {
        if (config->ShouldUsePreload()) RunTask(config, config->LoadReferencedClipAsync());
    }
}

// Without a statistics service both kinds of sound are on. This runs at creation and again at
// service start, so a service that appears in between is still heeded.
void SoundManager::ReadSwitches() {
    const auto statisticsService = StatisticsService();
    SetIsSoundEnabled(!statisticsService || statisticsService->IsSoundEnabled());
    SetIsMusicEnabled(!statisticsService || statisticsService->IsMusicEnabled());
}

void SoundManager::SetIsSoundEnabled(bool value) {
    isSoundEnabled = value;
    ApplySwitch(SoundType::Common);
}

void SoundManager::SetIsMusicEnabled(bool value) {
    isMusicEnabled = value;
    ApplySwitch(SoundType::Music);
}

void SoundManager::ApplySwitch(SoundType type) {
    for (const auto& sound : activeSounds) {
        // Gives no reason, so a sound that is muted for a named reason stays muted when its switch
        // is turned on.
        if (sound && sound->TypeOfSound() == type) SetMuted(sound, !IsHeard(type));
    }
}

void SoundManager::SetIsMutedGlobally(bool value) {
    if (value) return SetMutedAll(true);
    // Ending the global mute applies the switches again instead of unmuting everything, so music
    // that the player turned off stays off.
    ApplySwitch(SoundType::Common);
    ApplySwitch(SoundType::Music);
}

void SoundManager::SetBlocked(bool value, const std::string& reason) {
    isBlocked = value;
    // Each active sound records the reason, so unblocking has to name the same one.
    SetMutedAll(value, reason);
}

void SoundManager::AddSound(const std::string& key, const std::shared_ptr<General::ISoundConfig>& config,
                            bool replaceIfExists, int limiter) {
    const auto soundConfig = std::dynamic_pointer_cast<SoundConfig>(config);
    if (!soundConfig) return;
    if (replaceIfExists || !ContainsSound(key)) soundConfigs.Set(key, soundConfig);
    // The limit is set even when the existing config was kept; 0 or less leaves an earlier limit
    // in force.
    if (limiter > 0) soundsLimiter.Set(key, limiter);
}

void SoundManager::AddSound(const std::string& key, const std::shared_ptr<AudioClip>& clip, bool replaceIfExists,
                            int limiter) {
    const auto config = std::make_shared<SoundConfig>();
    config->Initialize(clip);
    AddSound(key, config, replaceIfExists, limiter);
}

// Makes a sound without starting it or entering it in the lists; callers do both. An unknown key
// gives null while silenceNoSoundExceptions is set and throws otherwise.
SoundHandle SoundManager::InstantiateSound(const std::string& key, Vector3 position, SoundCallback finishPlayCallback) {
    const std::shared_ptr<SoundConfig> config = soundConfigs.GetOr(key);
    if (!config && silenceNoSoundExceptions) return nullptr;
    if (!config) throw KeyNotFoundError("Sound with key " + key + " not found");
    if (!config->Clip() && !silenceNoSoundExceptions)
        throw NullReferenceError("SoundConfig with key " + key + " has no sound");

    const Ref<AudioSourceWrapper> sound = Instantiate(audioSourceWrapperTemplate, GetTransform());
    sound->GetTransform()->SetPosition(position);
    sound->Initialize(config, std::move(finishPlayCallback));
    sound->SetIsMuted(!IsHeard(sound->TypeOfSound()));
    return sound;
}

SoundHandle SoundManager::Play(const std::string& key, SoundCallback finishPlayCallback) {
    return Play(key, GetTransform()->Position(), std::move(finishPlayCallback));
}

SoundHandle SoundManager::Play(const std::string& key, Vector3 position, SoundCallback finishPlayCallback) {
    // Makes room first, so that the new sound cannot be the one chosen to stop.
    CheckActiveSounds(key);
    const SoundHandle sound = InstantiateSound(key, position, std::move(finishPlayCallback));
    if (sound) Own(sound)->Play();
    Activate(key, sound);
    return sound;
}

SoundHandle SoundManager::AddSoundAndPlay(const std::string& key, const std::shared_ptr<AudioClip>& soundClip,
                                          SoundCallback finishPlayCallback) {
    // A known key keeps its config, and soundClip is then ignored.
    if (!ContainsSound(key)) AddSound(key, soundClip);
    return Play(key, std::move(finishPlayCallback));
}

void SoundManager::Play(const SoundHandle& wrapper) {
    if (!Own(wrapper)) return;
    MakeRoom();
    Own(wrapper)->Play();
}

SoundHandle SoundManager::PlaySoundWithFade(const std::string& key, float targetVolume, float duration,
                                            SoundCallback finishPlayCallback) {
    CheckActiveSounds(key);
    // The callback is not passed on here: it goes to the fade below, and so reports the end of the
    // fade-in, not of the clip.
    const SoundHandle sound = InstantiateSound(key, GetTransform()->Position());
    PlaySoundWithFade(sound, targetVolume, duration, std::move(finishPlayCallback));
    Activate(key, sound);
    return sound;
}

void SoundManager::PlaySoundWithFade(const SoundHandle& wrapper, float targetVolume, float duration,
                                     SoundCallback finishPlayCallback) {
    const Ref<AudioSourceWrapper> sound = Own(wrapper);
    if (!sound) return;
    sound->SetVolume(0);  // Or its first frame would be heard at full volume.
    FadeVolume(sound, 0, targetVolume, duration).OnComplete([=] { finishPlayCallback(sound); });
    sound->Play();
}

void SoundManager::StopSoundWithFade(const SoundHandle& wrapper, float duration,
                                     SoundCallback callbackSoundFinishFadeOut) {
    const Ref<AudioSourceWrapper> sound = Own(wrapper);
    if (!sound) return;
    // On a tween of its own, so that the caller also hears back when the clip ends before the fade.
    FadeVolume(sound, sound->Volume(), 0, duration);
    // The delay belongs to the manager, not to the sound. The sound is queued for removal, so its
    // own finish callback also runs if it is still active.
    Tween::DelayedCall(this, duration, [=, this] {
        soundsToRemove.push_back(sound);
        callbackSoundFinishFadeOut(sound);
    });
}

void SoundManager::Pause(const SoundHandle& wrapper, const std::string& reason) {
    if (const auto sound = Own(wrapper)) sound->Pause(reason);
}

void SoundManager::PauseAll(const std::string& reason) {
    for (const auto& sound : activeSounds) Pause(sound, reason);
}

void SoundManager::Unpause(const SoundHandle& wrapper, const std::string& reason) {
    if (const auto sound = Own(wrapper)) sound->Unpause(reason);
}

void SoundManager::UnpauseAll(const std::string& reason) {
    for (const auto& sound : activeSounds) Unpause(sound, reason);
}

void SoundManager::SetMuted(const SoundHandle& wrapper, bool isMuted, const std::string& reason) {
    if (const auto sound = Own(wrapper)) isMuted ? sound->Mute(reason) : sound->Unmute(reason);
}

void SoundManager::SetMutedAll(bool isMuted, const std::string& reason) {
    for (const auto& sound : activeSounds) SetMuted(sound, isMuted, reason);
}

// Only queues the sound, which stays in activeSounds until the next frame; that is why StopAll can
// call this while walking the list. Queuing it twice is harmless, as Remove ignores a sound no
// longer listed.
bool SoundManager::Stop(const SoundHandle& wrapper) {
    const Ref<AudioSourceWrapper> sound = Own(wrapper);
    if (!sound || std::ranges::count(activeSounds, sound) == 0) return false;
    soundsToRemove.push_back(sound);
    return true;
}

void SoundManager::StopAll() {
    for (const auto& sound : activeSounds) Stop(sound);
}

// When the key is at its limit, its newest sound gives way. With a limit of 2 and A and B playing,
// B is stopped and the next sound joins A. B is popped at once because Stop leaves it alive until
// the next frame, and it would still be counted.
void SoundManager::CheckActiveSounds(const std::string& key) {
    MakeRoom();
    Sounds& ofKey = activeSoundsByKey[key];
    std::erase_if(ofKey, [](const auto& sound) { return !sound || !sound->IsValid(); });
    const int* limit = soundsLimiter.Find(key);
    if (!limit || ofKey.empty() || std::ssize(ofKey) < *limit) return;
    Stop(ofKey.back());
    ofKey.pop_back();
}

// Also stops the newest, here across all keys. The list may exceed maxSoundsCount until the next
// frame, when the queued sound leaves it.
void SoundManager::MakeRoom() {
    if (!activeSounds.empty() && std::ssize(activeSounds) >= maxSoundsCount) Stop(activeSounds.back());
}

void SoundManager::Activate(const std::string& key, const SoundHandle& wrapper) {
    if (!wrapper) return;
    activeSounds.push_back(Own(wrapper));
    activeSoundsByKey[key].push_back(Own(wrapper));
}

void SoundManager::OnFrame() {
    // Drops sounds destroyed elsewhere, since the loop below uses each one without a check.
    std::erase_if(activeSounds, [](const auto& sound) { return !sound; });
    for (const auto& sound : activeSounds) {
        sound->CustomUpdate(Time::Delta());
        if (sound->IsDone()) soundsToRemove.push_back(sound);
    }
    // Taken out first: a finish callback may play and stop further sounds.
    for (const auto& sound : std::exchange(soundsToRemove, {})) Remove(sound);
}

void SoundManager::Remove(const Ref<AudioSourceWrapper>& sound) {
    // Erasing first makes a second queue entry harmless and lets the callback see a list without
    // this sound. The list for its key is cleaned later, by CheckActiveSounds.
    if (!sound || std::erase(activeSounds, sound) == 0) return;
    // Runs for stopped sounds as well as for those that reached their end.
    Guarded(sound.Get(), [&] { sound->FinishPlayCallback()(sound); });
    // Checked again because the callback may have destroyed the sound itself.
    if (sound) Destroy(sound->GetObject());
}

}  // namespace Kestro::Services
