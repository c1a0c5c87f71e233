/*
 * Starts every music track at construction, pauses them all, and then lets one at a time be heard.
 * Later switches only pause one handle and release another, so the handles are kept and no track
 * is created again.
 */
#include "game_services/sound/music_manager.h"

namespace Kestro::Services {

MusicManager::MusicManager(Ref<ISoundsService> soundsService) : _soundsService(std::move(soundsService)) {
    constexpr std::pair<MusicState, const char*> tracks[] = {
        {MusicState::Lobby, "music_gameplay"},     {MusicState::Builder, "music_builder_city"},
        {MusicState::Meta, "music_meta_features"}, {MusicState::Result, "music_win_result"},
        {MusicState::InGame, "music_ingame"},      {MusicState::InGameBonus, "music_bonus"}};
    for (const auto& [state, key] : tracks) _musicStates.Add(state, _soundsService->Play(key));
    for (const SoundHandle& track : _musicStates.Values()) _soundsService->Pause(track);
}

void MusicManager::SetMusic(MusicState state) {
    if (currentState == state) return;
    // None has no entry and gives an empty handle, so the old track is paused and nothing follows.
    const SoundHandle track = _musicStates.GetOr(state);
    if (track == _currentWrapper) return;

    if (_currentWrapper) Pause(_currentWrapper);
    _currentWrapper = track;
    currentState = state;
    if (track) Unpause(track);
}

void MusicManager::StartMusic(MusicState state) {
    SetMusic(state);
    // Rewinds even when the state was already current.
    if (_currentWrapper) _currentWrapper->SetTime(0);
}

void MusicManager::Pause(const SoundHandle& track) {
    track->SetIsMuted(true);
    _soundsService->Pause(track);
}

void MusicManager::Unpause(const SoundHandle& track) {
    _soundsService->Unpause(track);
    // With music switched off the track still runs, but muted.
    track->SetIsMuted(!_soundsService->IsMusicEnabled());
}

}  // namespace Kestro::Services
