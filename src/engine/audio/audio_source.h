#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_mixer_group.h"
#include "engine/math/mathf.h"
#include "engine/scene/component.h"

namespace Engine {

class AudioListener;
struct Voice;

/// How a spatial sound fades between its minimum and maximum distance.
enum class AudioRolloffMode { Logarithmic, Linear };
ENUM_NAMES(AudioRolloffMode, Logarithmic, Linear);

/// Plays one clip. It follows the unscaled clock, and behaves the same with or without a sound card.
class AudioSource final : public Component {
public:
    /// Starts the clip over, unless it is paused or was given a `Time` while stopped: then it goes on from there.
    /// Does nothing without a clip, or while the source is not active and enabled.
    void Play();
    /// Keeps the place.
    void Pause();
    /// Only resumes a paused sound.
    void Unpause();
    void Stop();
    /// False while paused; true while muted.
    bool IsPlaying() const { return state == State::Playing; }

    /// Seconds into the clip: above 0 from the frame after `Play`, for one frame at least, and 0 again after the end.
    float Time() const { return position; }
    void SetTime(float seconds);

    const std::shared_ptr<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the sound.
    void SetClip(std::shared_ptr<AudioClip> value);

    const std::shared_ptr<AudioMixerGroup>& OutputGroup() const { return outputGroup; }
    void SetOutputGroup(std::shared_ptr<AudioMixerGroup> value) { outputGroup = std::move(value); }

    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }

    /// A muted sound keeps advancing.
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }

    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Mathf::Clamp01(value); }

    /// The speed, too: 2 is an octave up and twice as fast.
    float Pitch() const { return pitch; }
    void SetPitch(float value) { pitch = value; }

    /// -1 is left, 1 is right.
    float StereoPan() const { return stereoPan; }
    void SetStereoPan(float value) { stereoPan = value; }

    /// When more sounds play than the device has voices, the lowest numbers are heard.
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }

    /// How much the distance to the listener counts, from 0 to 1.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value) { spatialBlend = value; }
    AudioRolloffMode RolloffMode() const { return rolloffMode; }
    void SetRolloffMode(AudioRolloffMode value) { rolloffMode = value; }
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float value) { minDistance = value; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float value) { maxDistance = value; }

    /// These two are only kept: a sound's speed and direction are not heard.
    float DopplerLevel() const { return dopplerLevel; }
    void SetDopplerLevel(float value) { dopplerLevel = value; }
    float Spread() const { return spread; }
    void SetSpread(float value) { spread = value; }

private:
    friend class AudioSystem;

    enum class State { Stopped, Playing, Paused };

    void OnDeactivated() override { Stop(); }

    void Resume();
    void Advance(float seconds);
    float Speed() const;
    float DistanceGain(const AudioListener& listener) const;
    Voice ToVoice(const Ref<AudioListener>& listener) const;

    std::shared_ptr<AudioClip> clip;
    std::shared_ptr<AudioMixerGroup> outputGroup;
    bool loop = false;
    bool mute = false;
    float volume = 1;
    float pitch = 1;
    float stereoPan = 0;
    int priority = 128;
    float spatialBlend = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    float dopplerLevel = 1;
    float spread = 0;

    State state = State::Stopped;
    float position = 0;
    std::uint64_t run = 0;

    AUTHORED_FIELDS(AudioSource, Component, clip, outputGroup, loop, mute, volume, pitch, stereoPan, priority,
                    spatialBlend, rolloffMode, minDistance, maxDistance, dopplerLevel, spread);
};

}  // namespace Engine
