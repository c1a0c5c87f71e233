/*
 * Separates playing sounds from the engine's audio source. A sound is registered under a key, from
 * a full configuration or a bare clip, and starting it by key returns a handle to that one
 * playback. The handle is then what the calls for fading, pausing, muting and stopping take, while
 * the `All` forms need none. Finish callbacks receive the handle too, so one function can serve
 * many sounds.
 */
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/audio/audio_source.h"
#include "engine/engine.h"

namespace Modules::General {

// Declared first because `SoundHandle` names it, and the class in turn uses `SoundCallback`, which
// is built on that handle.
class IAudioSourceWrapper;

using SoundHandle = Ref<IAudioSourceWrapper>;  ///< Tests false once the sound has been removed.
using SoundCallback = Callback<SoundHandle>;

/// One sound that has been started.
class IAudioSourceWrapper {
public:
    virtual ~IAudioSourceWrapper() = default;

    // A separate question from testing the handle: this one is asked of the wrapper, so the handle
    // must test true before it can be called.
    virtual bool IsValid() const = 0;
    virtual bool IsDone() const = 0;
    virtual SoundCallback FinishPlayCallback() const = 0;
    virtual Ref<AudioSource> Source() const = 0;
    // Position, mute, volume and loop set here belong to this playback; `ISoundConfig` holds the
    // values a sound is played with.
    virtual float Time() const = 0;
    virtual void SetTime(float value) = 0;
    virtual bool IsMuted() const = 0;
    virtual void SetIsMuted(bool value) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool value) = 0;
};

/// How a sound is played.
class ISoundConfig {
public:
    virtual ~ISoundConfig() = default;

    // Clips and mixer groups are held by shared pointers, so several configurations can use the
    // same one.
    virtual std::shared_ptr<AudioClip> Clip() const = 0;
    virtual void SetClip(const std::shared_ptr<AudioClip>& value) = 0;
    virtual std::shared_ptr<AudioMixerGroup> OutputGroup() const = 0;
    virtual void SetOutputGroup(const std::shared_ptr<AudioMixerGroup>& value) = 0;
    virtual bool Loop() const = 0;
    virtual void SetLoop(bool value) = 0;
    virtual int Priority() const = 0;
    virtual void SetPriority(int value) = 0;
    virtual float Volume() const = 0;
    virtual void SetVolume(float value) = 0;
    virtual float Pitch() const = 0;
    virtual void SetPitch(float value) = 0;
    virtual float StereoPan() const = 0;
    virtual void SetStereoPan(float value) = 0;
    virtual float SpatialBlend() const = 0;
    virtual void SetSpatialBlend(float value) = 0;
    virtual float DopplerLevel() const = 0;
    virtual void SetDopplerLevel(float value) = 0;
    virtual int Spread() const = 0;
    virtual void SetSpread(int value) = 0;
    virtual AudioRolloffMode RolloffMode() const = 0;
    virtual void SetRolloffMode(AudioRolloffMode value) = 0;
    virtual float MinDistance() const = 0;
    virtual void SetMinDistance(float value) = 0;
    virtual float MaxDistance() const = 0;
    virtual void SetMaxDistance(float value) = 0;
    // Takes the clip as an argument, although `SetClip` exists as well, so a configuration can be
    // prepared for a clip in one call.
    virtual void Initialize(const std::shared_ptr<AudioClip>& currentClip) = 0;
};

/// Plays sounds by key. A reason names who paused, muted or blocked; a sound goes on when all have let go.
class ISoundManager {
public:
    virtual ~ISoundManager() = default;

    virtual bool IsSoundEnabled() const = 0;
    virtual void SetIsSoundEnabled(bool value) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void SetIsMusicEnabled(bool value) = 0;
    virtual void SetIsMutedGlobally(bool value) = 0;
    // The two overloads differ in the second argument alone, and both take a shared pointer there.
    // A literal `nullptr` would fit either and does not compile. `replaceIfExists` is false by
    // default, so a caller who wants a new sound under a used key must say so.
    virtual void AddSound(const std::string& key, const std::shared_ptr<ISoundConfig>& config,
                          bool replaceIfExists = false, int limiter = -1) = 0;
    virtual void AddSound(const std::string& key, const std::shared_ptr<AudioClip>& clip, bool replaceIfExists = false,
                          int limiter = -1) = 0;
    virtual bool ContainsSound(const std::string& key) const = 0;
    // Needs a position, unlike the shortest `Play`. The handle it returns can be passed to the
    // `Play` overload that takes a wrapper.
    virtual SoundHandle InstantiateSound(const std::string& key, Vector3 position,
                                         SoundCallback finishPlayCallback = nullptr) = 0;
    virtual SoundHandle Play(const std::string& key, SoundCallback finishPlayCallback = nullptr) = 0;
    virtual SoundHandle AddSoundAndPlay(const std::string& key, const std::shared_ptr<AudioClip>& soundClip,
                                        SoundCallback finishPlayCallback = nullptr) = 0;
    virtual SoundHandle Play(const std::string& key, Vector3 position, SoundCallback finishPlayCallback = nullptr) = 0;
    // Works on a handle, not a key, so the sound must have been obtained first from a call that
    // returns one.
    virtual void PlaySoundWithFade(const SoundHandle& wrapper, float targetVolume, float duration,
                                   SoundCallback finishPlayCallback = nullptr) = 0;
    // The callback has no default here, so a caller without one must pass an empty callback
    // explicitly.
    virtual void StopSoundWithFade(const SoundHandle& wrapper, float duration,
                                   SoundCallback callbackSoundFinishFadeOut) = 0;
    virtual void Play(const SoundHandle& wrapper) = 0;
    // Reasons add up. After `Pause(h, "menu")` and `Pause(h, "ad")`, `Unpause(h, "menu")` leaves
    // the sound paused until `Unpause(h, "ad")` follows. Use the same text on both sides.
    virtual void Pause(const SoundHandle& wrapper, const std::string& reason = {}) = 0;
    virtual void PauseAll(const std::string& reason = {}) = 0;
    virtual void Unpause(const SoundHandle& wrapper, const std::string& reason = {}) = 0;
    virtual void UnpauseAll(const std::string& reason = {}) = 0;
    virtual void Mute(const SoundHandle& wrapper, const std::string& reason = {}) = 0;
    virtual void MuteAll(const std::string& reason = {}) = 0;
    virtual void Unmute(const SoundHandle& wrapper, const std::string& reason = {}) = 0;
    virtual void UnmuteAll(const std::string& reason = {}) = 0;
    // The only stopping call with a result; `StopAll` and the fading form return nothing.
    virtual bool Stop(const SoundHandle& wrapper) = 0;
    virtual void StopAll() = 0;
    // Takes the wanted state as a flag, which suits callers that hold a bool; the reason must
    // still match between muting and unmuting.
    virtual void SetMuted(const SoundHandle& wrapper, bool isMuted, const std::string& reason = {}) = 0;
    virtual void SetMutedAll(bool isMuted, const std::string& reason = {}) = 0;
    virtual void ToggleSoundAvailability(bool isEnabled) = 0;
    // Has no handle, so a block applies to the manager and not to one sound.
    virtual void SetBlocked(bool isBlocked, const std::string& reason = {}) = 0;
};

}  // namespace Modules::General
