#pragma once

#include "game_services/sound/sounds_service.h"

namespace Kestro::Services {

enum class MusicState { None, Lobby, Builder, Meta, Result, InGame, InGameBonus };
ENUM_NAMES(MusicState, None, Lobby, Builder, Meta, Result, InGame, InGameBonus);

/// One looping track for each kind of screen. All exist from the start, and each keeps its place while paused.
class MusicManager : public Object {
public:
    explicit MusicManager(Ref<ISoundsService> soundsService);

    /// Nothing until the first switch.
    std::optional<MusicState> CurrentState() const { return currentState; }
    void SetCurrentState(std::optional<MusicState> value) { currentState = value; }

    /// `None` is silence.
    void SetMusic(MusicState state);
    /// The same, from the track's beginning.
    void StartMusic(MusicState state);

    void Pause(const SoundHandle& track);
    void Unpause(const SoundHandle& track);

private:
    std::optional<MusicState> currentState;
    OrderedMap<MusicState, SoundHandle> _musicStates;
    Ref<ISoundsService> _soundsService;
    SoundHandle _currentWrapper;
};

}  // namespace Kestro::Services
