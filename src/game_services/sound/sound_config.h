/*
 * Describes one sound: where its clip comes from, its playback settings and the switch that
 * governs it. The clip is either set directly or named by a path and loaded on demand, and
 * isReferencedAsset tells AudioSourceWrapper::Initialize which way to take. That method copies the
 * settings to a source, so later changes to a config reach only sounds created afterwards.
 */
#pragma once

#include "framework/contracts/sound.h"
#include "game_services/forward.h"

namespace Kestro::Services {

/// Which of the player's two switches governs a sound.
enum class SoundType { Common = 0, Music = 1 };
ENUM_NAMES(SoundType, Common, Music);

/// A clip and how it is played.
class SoundConfig : public Asset, public General::ISoundConfig {
public:
    // A clip set directly wins; otherwise this is the loaded one, null until LoadReferencedClip()
    // has succeeded. Calling it loads nothing.
    std::shared_ptr<AudioClip> Clip() const override { return clip ? clip : audioClip; }
    void SetClip(const std::shared_ptr<AudioClip>& value) override { clip = value; }
    std::shared_ptr<AudioMixerGroup> OutputGroup() const override { return outputGroup; }
    void SetOutputGroup(const std::shared_ptr<AudioMixerGroup>& value) override { outputGroup = value; }
    bool Loop() const override { return loop; }
    void SetLoop(bool value) override { loop = value; }
    int Priority() const override { return priority; }
    void SetPriority(int value) override { priority = value; }
    float Volume() const override { return volume; }
    void SetVolume(float value) override { volume = value; }
    float Pitch() const override { return pitch; }
    void SetPitch(float value) override { pitch = value; }
    float StereoPan() const override { return stereoPan; }
    void SetStereoPan(float value) override { stereoPan = value; }
    float SpatialBlend() const override { return spatialBlend; }
    void SetSpatialBlend(float value) override { spatialBlend = value; }
    float DopplerLevel() const override { return dopplerLevel; }
    void SetDopplerLevel(float value) override { dopplerLevel = value; }
    int Spread() const override { return spread; }
    void SetSpread(int value) override { spread = value; }
    AudioRolloffMode RolloffMode() const override { return rolloffMode; }
    void SetRolloffMode(AudioRolloffMode value) override { rolloffMode = value; }
    float MinDistance() const override { return minDistance; }
    void SetMinDistance(float value) override { minDistance = value; }
    float MaxDistance() const override { return maxDistance; }
    void SetMaxDistance(float value) override { maxDistance = value; }
    void Initialize(const std::shared_ptr<AudioClip>& currentClip) override { clip = currentClip; }

    SoundType TypeOfSound() const { return soundType; }
    // When false, the wrapper takes Clip() as it stands and does not load from the path.
    bool IsReferencedAsset() const { return isReferencedAsset; }
    // Matters only for a referenced asset: true lets Play() come before the clip has arrived,
    // false loads the clip during Initialize.
    bool IsAsyncVersion() const { return isAsyncVersion; }
    // The SoundManager starts loading such clips when its service is initialized, ahead of their
    // first use.
    bool ShouldUsePreload() const { return shouldUsePreload; }

    /// These load once, and give null for a clip that is missing or unreadable.
    std::shared_ptr<AudioClip> LoadReferencedClip();
    // Waits one frame and then loads in one go, so the load itself still takes its time within
    // that frame.
    TaskOf<std::shared_ptr<AudioClip>> LoadReferencedClipAsync();

private:
    std::string referencedClip;  ///< A path, loaded only when needed.
    std::shared_ptr<AudioClip> clip;
    // Left at Common, even a looping track follows the sound switch and not the music switch.
    SoundType soundType = SoundType::Common;
    std::shared_ptr<AudioMixerGroup> outputGroup;
    bool loop = false;
    int priority = 128;
    float volume = 1;
    float pitch = 1;
    float stereoPan = 0;
    float spatialBlend = 0;
    float dopplerLevel = 1;
    int spread = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    bool isReferencedAsset = false;
    bool isAsyncVersion = true;
    bool shouldUsePreload = false;

    // The cached result of loading referencedClip. It is not in the field list below, being a
    // result and not a setting.
    std::shared_ptr<AudioClip> audioClip;

    AUTHORED_FIELDS(SoundConfig, Asset, referencedClip, clip, soundType, outputGroup, loop, priority, volume, pitch,
                    stereoPan, spatialBlend, dopplerLevel, spread, rolloffMode, minDistance, maxDistance,
                    isReferencedAsset, isAsyncVersion, shouldUsePreload);
};

}  // namespace Kestro::Services
