#pragma once

#include "dormant/pool/object_pool.h"
#include "dormant/sound/sound_items.h"

namespace Modules::Obsolete::Sound {

/// A volume ramp from where it stands to full or to silence.
class SoundFader {
public:
    bool IsFading() const { return Elapsed < fadeDuration; }
    /// From 0 to 1.
    float Fade() const;
    void FadeIn(float time);
    void FadeOut(float time);
    void Reset() { *this = SoundFader(); }

    float Elapsed = 0;

private:
    float fadeDuration = 0;
    float initialValue = 1;
    float targetValue = 1;
};

/// Plays one clip variant for the sound manager: its parameters, fades, pause sources, and when it is done.
/// It goes back to its pool when its sound has ended or it is stopped.
class SoundObject : public Behaviour, public General::Obsolete::IPoolCallback {
public:
    /// The live sound objects, in the order they were made.
    static const std::vector<Ref<SoundObject>>& Registered();

    bool Mute() const { return mute; }
    void SetMute(bool value);
    bool Loop() const { return loop; }
    void SetLoop(bool value);
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    float Volume() const { return volume; }
    void SetVolume(float value);
    float MasterVolume() const { return masterVolume; }
    void SetMasterVolume(float value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    float Pan() const { return pan; }
    void SetPan(float value);
    float Spread() const { return spread; }
    void SetSpread(float value);
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value);
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float value);
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value);
    bool OverrideZAxis() const { return overrideZAxis; }
    void SetOverrideZAxis(bool value);
    float ZAxisPosition() const { return zAxisPosition; }
    void SetZAxisPosition(float value);

    /// The variant's volume × the master volume × the fade.
    float TotalVolume() const { return volume * masterVolume * fader.Fade(); }
    /// The name of the variant's item.
    std::string SoundID() const;
    const std::shared_ptr<SoundSubItem>& SubItem() const { return subItem; }
    void SetSubItem(std::shared_ptr<SoundSubItem> value);
    bool IsPaused() const { return isPaused; }
    void SetIsPaused(bool value);
    float PlayingDuration() const { return playingDuration; }
    void SetPlayingDuration(float value) { playingDuration = value; }
    float PlayingTime() const { return playingTime; }
    bool IsPlaying() const { return isPlaying; }
    bool IsStopped() const { return isStopped; }
    bool IsMusic() const { return isMusic; }
    void SetIsMusic(bool value) { isMusic = value; }
    float StartPlayingTime() const { return startPlayingTime; }
    void SetStartPlayingTime(float value) { startPlayingTime = value; }
    bool IsDirty() const { return isDirty; }
    void SetIsDirty(bool value) { isDirty = value; }
    const std::function<void()>& Callback() const { return onStopCallback; }
    void SetCallback(std::function<void()> value) { onStopCallback = std::move(value); }
    const SoundFader& Fader() const { return fader; }

    /// Starts after `delay` real seconds, the next frame at the earliest, fading in over `fadeIn` seconds.
    virtual void Play(float delay, float fadeIn = 0);
    /// Fades out over `fadeOut` seconds and stops. Once stopped, the object ignores `Stop` and `Pause`.
    virtual void Stop(float fadeOut = 0);
    /// The object stays paused while any source still asks for it.
    void Pause(bool pause, const std::string& pauseSource, float fadeTime = 0);
    void Pause();
    void FadeIn(float fadeTime) { fader.FadeIn(fadeTime); }
    void FadeOut(float fadeTime) { fader.FadeOut(fadeTime); }
    /// Runs the fader through `time` seconds of game time, then `action` one frame later.
    Task ElapseFader(float time, std::function<void()> action = nullptr);
    bool DoesBelongToCategory(const std::string& categoryName) const;
    virtual void ApplySettings(const Ref<SoundObject>& source) { CopyParameters(source, this); }
    virtual void DestroyAudioObject();
    virtual bool IsFinish();

    static void CopyParameters(const Ref<SoundObject>& source, const Ref<SoundObject>& target);

protected:
    void OnCreated() override;
    void OnDestroyed() override;
    void OnActivated() override {}
    void OnDeactivated() override;
    void OnFrame() override;
    void OnLateFrame() override;

    void OnCreateFromPool() override {}
    void OnReturnToPool() override {}
    /// A copy that comes back out of its pool starts over as a new one.
    void OnPop() override;
    void OnPush() override {}

    virtual void ApplySubItem() {}
    virtual void ApplyPause() {}
    virtual void ApplyMuteChange() {}
    virtual void ApplyLoopChange() {}
    virtual void ApplyPriorityChange() {}
    virtual void ApplyVolumeChange() {}
    virtual void ApplyPitchChange() {}
    virtual void ApplyPanChange() {}
    virtual void ApplySpatialBlendChange() {}
    virtual void ApplySpreadChange() {}
    virtual void ApplyMinDistanceChange() {}
    virtual void ApplyMaxDistanceChange() {}
    virtual void ApplyOverrideZAxisChange() {}
    virtual void ApplyZAxisPositionChange() {}
    virtual void OnPlay() {}
    virtual void StopSound();

    Ref<Transform> CachedTransform();
    /// While a start delay runs the output is not playing yet, and the object is not finished.
    bool IsStarting() const { return isStarting; }

    bool mute = false;
    bool loop = false;
    int priority = 128;
    float volume = 1;
    float pitch = 1;
    float pan = 0;
    float spatialBlend = 0;
    float spread = 0;
    float minDistance = 1;
    float maxDistance = 500;
    bool overrideZAxis = false;
    float zAxisPosition = 0;
    std::shared_ptr<SoundSubItem> subItem;
    bool isDirty = false;
    float masterVolume = 1;
    float startPlayingTime = 0;
    bool isPaused = false;
    bool isPlaying = true;
    bool isStopped = false;
    float playingTime = 0;  ///< Unscaled seconds since the sound last started.
    bool scheduledNextItem = false;
    float totalPlayingTime = 0;
    float playingDuration = 0;  ///< Above 0: the object ends once it has played this long.
    std::set<std::string> pauseSources;
    SoundFader fader;
    std::function<void()> onStopCallback;
    bool isMusic = false;

private:
    template <class T>
    void Change(T& field, T value, void (SoundObject::*apply)());
    /// Cancels the fades and a start that is still waiting for its delay.
    void StopRoutines();
    Task StartAfter(float delay, float fadeIn);

    Ref<Transform> cachedTransform;
    bool isStarting = false;

    AUTHORED_FIELDS(SoundObject, Behaviour, mute, loop, priority, volume, pitch, pan, spatialBlend, spread, minDistance,
                    maxDistance, overrideZAxis, zAxisPosition);
};

/// Only holds playback parameters, which `ApplySettings` copies onto a playing object.
class SoundSettings : public SoundObject {
    AUTHORED_FIELDS(SoundSettings, SoundObject);
};

/// Plays through an audio source on its object.
class SingleSoundObject : public SoundObject {
public:
    Ref<AudioSource> Source();

protected:
    void OnPlay() override;
    void ApplyPause() override;
    void StopSound() override;
    void OnFrame() override;
    void ApplySubItem() override;
    void ApplyMuteChange() override;
    void ApplyLoopChange() override;
    void ApplyPriorityChange() override;
    void ApplyVolumeChange() override;
    void ApplyPitchChange() override;
    void ApplyPanChange() override;
    void ApplySpatialBlendChange() override;
    void ApplySpreadChange() override;
    void ApplyMinDistanceChange() override;
    void ApplyMaxDistanceChange() override;

private:
    Ref<AudioSource> source;

    AUTHORED_FIELDS(SingleSoundObject, SoundObject);
};

/// Loads its clip from the streaming assets first, through the sound manager's buffer, and waits paused meanwhile.
class StreamingSoundObject : public SingleSoundObject {
public:
    void Play(float delay, float fadeIn = 0) override;
    bool IsFinish() override;
    bool IsWaitingForLoading() const { return waitForLoading; }

private:
    void OnClipLoaded(const std::shared_ptr<AudioClip>& clip, float delay, float fadeIn);

    bool waitForLoading = false;

    AUTHORED_FIELDS(StreamingSoundObject, SingleSoundObject);
};

/// Plays through the native sound library, which knows it by a unique id.
class NativeSoundObject : public SoundObject {
public:
    static void Register(const Ref<NativeSoundObject>& so, const std::string& uniqueID);
    static void Unregister(const Ref<NativeSoundObject>& so, const std::string& uniqueID);
    /// The native library says that the sound of `uid` has ended.
    static void ZoCallback(const std::string& uid);

    const std::string& UniqueID() const { return uniqueID; }

protected:
    void OnCreated() override;
    void OnPlay() override;
    void OnLateFrame() override;
    void ApplyPause() override;
    void StopSound() override;

private:
    Vector3 OutputPosition();

    std::string uniqueID;
    Vector3 lastPosition{};

    AUTHORED_FIELDS(NativeSoundObject, SoundObject);
};

}  // namespace Modules::Obsolete::Sound
