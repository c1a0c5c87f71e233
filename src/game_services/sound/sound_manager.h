/*
 * Turns string keys into playing sounds. A key gets its config from the authored map or through
 * `AddSound`, while `AddSoundAndPlay` takes both steps at once. Playing a key yields a handle,
 * which the calls that pause, mute, fade and stop a single sound take back. Two switches, for
 * common sounds and for music, share one block that overrides both. Active sounds are held in one
 * list overall and in one list per key, beside a total limit and limits by key.
 */
#pragma once

#include "framework/contracts/device_services.h"
#include "framework/singletons/singleton_behaviour.h"
#include "game_services/sound/audio_source_wrapper.h"

namespace Kestro::Services {

/// The app's one sound player: plays by key, limits how many sound at once, and applies the player's switches.
class SoundManager : public General::SingletonBehaviour<SoundManager>,
                     public General::ISoundManager,
                     public General::IInitializableService {
public:
    using SoundHandle = General::SoundHandle;
    using SoundCallback = General::SoundCallback;

    static General::InitQueueServiceAttribute InitQueueService() {
        return {21, General::Ioc::TypeOf<General::ISoundManager>()};
    }

    void InitializeService(General::Ioc::IServiceContainer& container, Callback<> onCompleteCallback,
                           ErrorCallback onErrorCallback) override;

    // Gives the effective state, not the bare switch. With the switch on and a block set this is
    // false, and once the block is lifted it is true again without anyone touching the switch.
    bool IsSoundEnabled() const override { return isSoundEnabled && !isBlocked; }
    void SetIsSoundEnabled(bool value) override;
    bool IsMusicEnabled() const override { return isMusicEnabled && !isBlocked; }
    void SetIsMusicEnabled(bool value) override;
    void SetIsMutedGlobally(bool value) override;
    // Covers the sound switch only; music has its own setter.
    void ToggleSoundAvailability(bool isEnabled) override { SetIsSoundEnabled(isEnabled); }
    void SetBlocked(bool value, const std::string& reason = {}) override;

    void AddSound(const std::string& key, const std::shared_ptr<General::ISoundConfig>& config,
                  bool replaceIfExists = false, int limiter = -1) override;
    void AddSound(const std::string& key, const std::shared_ptr<AudioClip>& clip, bool replaceIfExists = false,
                  int limiter = -1) override;
    // Tells whether the key has a config, not whether a sound of that key is playing.
    bool ContainsSound(const std::string& key) const override { return soundConfigs.Contains(key); }

    /// The sound neither plays nor counts as active.
    SoundHandle InstantiateSound(const std::string& key, Vector3 position,
                                 SoundCallback finishPlayCallback = nullptr) override;
    SoundHandle Play(const std::string& key, SoundCallback finishPlayCallback = nullptr) override;
    SoundHandle Play(const std::string& key, Vector3 position, SoundCallback finishPlayCallback = nullptr) override;
    SoundHandle AddSoundAndPlay(const std::string& key, const std::shared_ptr<AudioClip>& soundClip,
                                SoundCallback finishPlayCallback = nullptr) override;
    // Starts a sound that already has a handle, such as one from `InstantiateSound`. Key, position
    // and callback were given when that handle was made, so none is passed here.
    void Play(const SoundHandle& wrapper) override;
    /// The callback comes at the end of the fade.
    SoundHandle PlaySoundWithFade(const std::string& key, float targetVolume, float duration,
                                  SoundCallback finishPlayCallback = nullptr);
    void PlaySoundWithFade(const SoundHandle& wrapper, float targetVolume, float duration,
                           SoundCallback finishPlayCallback = nullptr) override;
    // The callback has no default here, unlike in the calls that start a sound, so each caller has
    // to pass one.
    void StopSoundWithFade(const SoundHandle& wrapper, float duration,
                           SoundCallback callbackSoundFinishFadeOut) override;

    void Pause(const SoundHandle& wrapper, const std::string& reason = {}) override;
    void PauseAll(const std::string& reason = {}) override;
    void Unpause(const SoundHandle& wrapper, const std::string& reason = {}) override;
    void UnpauseAll(const std::string& reason = {}) override;
    // `Mute` and `Unmute` are `SetMuted` with a fixed flag, and the forms for all sounds use
    // `SetMutedAll` in the same way. The reason is handed on unchanged, so a change to how muting
    // works belongs in those two methods.
    void Mute(const SoundHandle& wrapper, const std::string& reason = {}) override { SetMuted(wrapper, true, reason); }
    void MuteAll(const std::string& reason = {}) override { SetMutedAll(true, reason); }
    void Unmute(const SoundHandle& wrapper, const std::string& reason = {}) override {
        SetMuted(wrapper, false, reason);
    }
    void UnmuteAll(const std::string& reason = {}) override { SetMutedAll(false, reason); }
    void SetMuted(const SoundHandle& wrapper, bool isMuted, const std::string& reason = {}) override;
    void SetMutedAll(bool isMuted, const std::string& reason = {}) override;
    /// The sound leaves at the next frame.
    bool Stop(const SoundHandle& wrapper) override;
    void StopAll() override;

    /// Makes room for one more sound of `key`, by stopping the most recent.
    void CheckActiveSounds(const std::string& key);

protected:
    void OnCreated() override;
    // Virtual, so a derived manager can supply another statistics manager.
    virtual Ref<General::IStatisticsManager> StatisticsService();
    virtual void PreloadSoundConfigs();

private:
    using Sounds = std::vector<Ref<AudioSourceWrapper>>;

    // A stopped sound leaves at the next frame and not inside `Stop`, so it can still be listed as
    // active for the rest of the frame in which it was stopped.
    void OnFrame() override;

    void ReadSwitches();
    void ApplySwitch(SoundType type);
    // `Common` follows the sound switch and every other type follows the music switch. A type
    // newly added to the enum would therefore count as music until this line is changed.
    bool IsHeard(SoundType type) const { return type == SoundType::Common ? IsSoundEnabled() : IsMusicEnabled(); }
    void MakeRoom();
    void Activate(const std::string& key, const SoundHandle& wrapper);
    void Remove(const Ref<AudioSourceWrapper>& sound);

    bool silenceNoSoundExceptions = false;
    OrderedMap<std::string, std::shared_ptr<SoundConfig>> soundConfigs;
    Ref<AudioSourceWrapper> audioSourceWrapperTemplate;
    // The limit over all keys together, where `soundsLimiter` holds a number for a single key.
    // Both are authored, so 10 is only the value used when the data gives no other.
    int maxSoundsCount = 10;
    OrderedMap<std::string, int> soundsLimiter;

    Sounds activeSounds;
    Sounds soundsToRemove;
    // The active sounds again, grouped by key. Code that adds or removes an active sound has to
    // keep this map and `activeSounds` in step.
    std::map<std::string, Sounds> activeSoundsByKey;
    // The bare switches, which take no account of `isBlocked`. Code that wants to know what can be
    // heard should ask `IsSoundEnabled()`, `IsMusicEnabled()` or `IsHeard`.
    bool isSoundEnabled = true;
    bool isMusicEnabled = true;
    bool isBlocked = false;

    AUTHORED_FIELDS(SoundManager, Behaviour, silenceNoSoundExceptions, soundConfigs, audioSourceWrapperTemplate,
                    maxSoundsCount, soundsLimiter);
};

}  // namespace Kestro::Services
