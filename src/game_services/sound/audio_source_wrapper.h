/*
 * Declares the component that stands for one playing sound, from Initialize through Play to the
 * finish callback. Pausing and muting by reason keep separate lists, while the plain accessors
 * pass straight to the audio source.
 */
#pragma once

#include "game_services/sound/sound_config.h"

namespace Kestro::Services {

/// One sound of the `SoundManager`. It goes on, or is heard again, only when every reason has been released.
class AudioSourceWrapper : public Component, public General::IAudioSourceWrapper {
public:
    void Initialize(const std::shared_ptr<SoundConfig>& config, General::SoundCallback finishCallback);

    // False once the source is gone; the manager then drops the sound from its count for the key.
    bool IsValid() const override { return bool(source); }
    bool IsDone() const override;
    General::SoundCallback FinishPlayCallback() const override { return finishPlayCallback; }
    Ref<AudioSource> Source() const override { return source; }
    float Time() const override { return source->Time(); }
    void SetTime(float value) override { source->SetTime(value); }
    bool IsMuted() const override { return source->Mute(); }
    // Sets the source directly and leaves the mute reasons alone, so a later Mute or Unmute can
    // override it.
    void SetIsMuted(bool value) override { source->SetMute(value); }
    float Volume() const override { return source->Volume(); }
    void SetVolume(float value) override { source->SetVolume(value); }
    bool Loop() const override { return source->Loop(); }
    void SetLoop(bool value) override { source->SetLoop(value); }
    SoundType TypeOfSound() const { return typeOfSound; }

    void Play();
    void Pause(const std::string& reason);
    void Unpause(const std::string& reason);
    void Mute(const std::string& reason);
    void Unmute(const std::string& reason);
    void CustomUpdate(float deltaTime);
    std::string ToString() const;

private:
    Task LoadClip(std::shared_ptr<SoundConfig> config);
    Ref<General::ISoundManager> Manager();

    Ref<AudioSource> source;

    General::SoundCallback finishPlayCallback;
    // Latched by CustomUpdate when the time first passes 0, and not reset by a pause.
    bool didStart = false;
    std::vector<std::string> mutedReasons;
    // Holds a reason once for each Pause that gave it.
    std::vector<std::string> pausedReasons;
    Ref<General::ISoundManager> soundManager;
    bool isPlaying = false;  ///< Asked to play, and not paused.
    SoundType typeOfSound = SoundType::Common;
    // While this runs, a missing clip does not count as the end of the sound.
    TaskBase clipLoad;

    AUTHORED_FIELDS(AudioSourceWrapper, Component, source);
};

}  // namespace Kestro::Services
