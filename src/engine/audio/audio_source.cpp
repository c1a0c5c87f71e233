/*
 * Keeps a sound's state and position by its own clock and describes it as a `Voice` for the
 * device. `Play` and `SetTime` take a new run number, which makes the device start a fresh source
 * at `position`.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_listener.h"
#include "engine/scene/transform.h"

namespace Engine {

namespace {

constexpr float slowestSpeed = 0.01f;
constexpr float justAfterStart = 1e-6f;  // Seconds. Callers take a position of 0 for the end.

}  // namespace

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // Only a playing sound goes back to 0. A paused one, or one given a time while stopped, keeps
    // its position.
    if (IsPlaying()) position = 0;
    run = AudioSystem::Instance().NewRun();
    Resume();
}

void AudioSource::Pause() {
    if (IsPlaying()) state = State::Paused;
}

void AudioSource::Unpause() {
    if (state == State::Paused) Resume();
}

void AudioSource::Stop() {
    state = State::Stopped;
    position = 0;
}

void AudioSource::SetTime(float seconds) {
    if (!clip) return;
    position = Mathf::Clamp(seconds, 0, clip->Length());
    run = AudioSystem::Instance().NewRun();
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> value) {
    if (value == clip) return;
    Stop();
    clip = std::move(value);
}

void AudioSource::Resume() {
    state = State::Playing;
    AudioSystem::Instance().Track(this);
}

// Needs a clip. With a clip of 0.01 s and steps of 0.016 s, the first call from 0 ends at 0.01 and
// the second stops. A loop of 2 s at 1.9 wraps after 0.2 to 0.1.
void AudioSource::Advance(float seconds) {
    const float length = clip->Length();
    const float reached = position + seconds * Speed();
    // A clip shorter than its first frame still gets that frame, or nobody would see that it had begun.
    if (!loop && reached >= length && position > 0) return Stop();
    position = std::max(justAfterStart, loop ? std::fmod(reached, length) : std::min(reached, length));
}

// Zero and negative pitches become 0.01. `Advance` and `ToVoice` share this value, so the clock
// and the heard sound agree.
float AudioSource::Speed() const {
    return std::max(pitch, slowestSpeed);
}

float AudioSource::DistanceGain(const AudioListener& listener) const {
    const float distance = glm::distance(GetTransform()->Position(), listener.GetTransform()->Position());
    if (distance <= minDistance) return 1;
    if (rolloffMode == AudioRolloffMode::Linear) return 1 - Mathf::InverseLerp(minDistance, maxDistance, distance);
    // With a minimum of 1, a distance of 4 gives 0.25. Past `maxDistance` the gain stays level
    // instead of reaching 0.
    return minDistance / std::min(distance, maxDistance);
}

Voice AudioSource::ToVoice(const Ref<AudioListener>& listener) const {
    float gain = volume;
    if (outputGroup) gain *= outputGroup->volume;
    if (listener && spatialBlend > 0) gain *= Mathf::Lerp(1, DistanceGain(*listener), spatialBlend);
    return {.run = run,
            .clip = clip,
            .position = position,
            .gain = Mathf::Clamp01(gain),
            .pitch = Speed(),
            .pan = Mathf::Clamp(stereoPan, -1, 1),
            .loop = loop,
            .priority = priority};
}

}  // namespace Engine
