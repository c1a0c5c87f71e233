#pragma once

#include "framework/contracts/sound.h"
#include "game_services/player/prefs_service.h"

namespace Kestro::Services {

using General::SoundHandle;

class IGameEventService;

/// How game code plays sounds, by the keys of the sound manager's template.
class ISoundsService {
public:
    virtual ~ISoundsService() = default;

    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    /// Calls back when the sound has ended or was stopped. Does nothing while there is no sound manager.
    virtual SoundHandle Play(const std::string& key, Callback<> finishPlayCallback = nullptr) = 0;
    virtual void Pause(const SoundHandle& audioSourceWrapper) = 0;
    virtual void Unpause(const SoundHandle& audioSourceWrapper) = 0;
    virtual void Stop(const SoundHandle& audioSourceWrapper) = 0;
    virtual void PauseMusic() = 0;
    /// Back to the player's own switch.
    virtual void UnpauseMusic() = 0;
    virtual void MuteAll(const std::string& reason) = 0;
    virtual void UnmuteAll(const std::string& reason) = 0;
};

/// Forwards to the `SoundManager`.
class SoundsServiceImpl : public Object, public ISoundsService {
public:
    SoundsServiceImpl(Ref<IPrefsService> prefsService, const Ref<IGameEventService>&)
        : prefsService(std::move(prefsService)) {}

    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool value) override;
    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool value) override;
    SoundHandle Play(const std::string& key, Callback<> finishPlayCallback = nullptr) override;
    void Pause(const SoundHandle& audioSourceWrapper) override;
    void Unpause(const SoundHandle& audioSourceWrapper) override;
    void Stop(const SoundHandle& audioSourceWrapper) override;
    void PauseMusic() override { SetIsMusicEnabled(false); }
    void UnpauseMusic() override;
    void MuteAll(const std::string& reason) override;
    void UnmuteAll(const std::string& reason) override;

private:
    Ref<IPrefsService> prefsService;
};

}  // namespace Kestro::Services
