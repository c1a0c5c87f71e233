/*
 * Passes the sound calls of game code on to the one `SoundManager`, which is looked up anew on
 * every call, so no reference to it is kept here. Music is paused by turning the music switch off,
 * not by pausing a handle. Resuming it therefore has to ask the statistics manager what the player
 * chose.
 */
#include "game_services/sound/sounds_service.h"

#include "framework/contracts/device_services.h"
#include "framework/services.h"
#include "game_services/sound/sound_manager.h"

namespace Kestro::Services {

// False also while the manager is blocked, even if the music switch itself is on.
bool SoundsServiceImpl::IsMusicEnabled() const {
    return SoundManager::InstanceIfExist()->IsMusicEnabled();
}

void SoundsServiceImpl::SetIsMusicEnabled(bool value) {
    SoundManager::InstanceIfExist()->SetIsMusicEnabled(value);
}

bool SoundsServiceImpl::IsSoundEnabled() const {
    return SoundManager::InstanceIfExist()->IsSoundEnabled();
}

void SoundsServiceImpl::SetIsSoundEnabled(bool value) {
    SoundManager::InstanceIfExist()->SetIsSoundEnabled(value);
}

SoundHandle SoundsServiceImpl::Play(const std::string& key, Callback<> finishPlayCallback) {
    const Ref<SoundManager> manager = SoundManager::InstanceIfExist();
    if (!manager) return nullptr;
    // The manager calls back with the handle, which callers of this service don't expect, so the
    // lambda drops it. It holds its own copy of the callback, because the sound ends long after
    // this call has returned.
    return manager->Play(key, {this, [finishPlayCallback](const SoundHandle&) { finishPlayCallback(); }});
}

void SoundsServiceImpl::Pause(const SoundHandle& audioSourceWrapper) {
    if (const auto manager = SoundManager::InstanceIfExist()) manager->Pause(audioSourceWrapper);
}

void SoundsServiceImpl::Unpause(const SoundHandle& audioSourceWrapper) {
    if (const auto manager = SoundManager::InstanceIfExist()) manager->Unpause(audioSourceWrapper);
}

void SoundsServiceImpl::Stop(const SoundHandle& audioSourceWrapper) {
    // Whatever `Stop` returns is dropped, so the caller can't learn the outcome here.
    if (const auto manager = SoundManager::InstanceIfExist()) manager->Stop(audioSourceWrapper);
}

void SoundsServiceImpl::UnpauseMusic() {
    const auto statistics = General::Services::StatisticsManager();
    // A player who has music switched off gets false here and stays in silence. Without a
    // statistics manager the value is true.
    SetIsMusicEnabled(!statistics || statistics->IsMusicEnabled());
}

void SoundsServiceImpl::MuteAll(const std::string& reason) {
    SoundManager::InstanceIfExist()->MuteAll(reason);
}

void SoundsServiceImpl::UnmuteAll(const std::string& reason) {
    SoundManager::InstanceIfExist()->UnmuteAll(reason);
}

}  // namespace Kestro::Services
