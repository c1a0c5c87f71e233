#include "engine/animation/pose_player.h"

namespace Engine {
namespace {

using Kind = TrackTarget::Kind;

/// What a track's value comes to, given the property's rest value.
Vector4 Compose(const TrackTarget& target, Vector4 rest, Vector4 value) {
    if (target.isAbsolute || target.kind == Kind::Active || target.kind == Kind::Field) return value;
    return target.kind == Kind::Scale ? rest * value : rest + value;
}

}  // namespace

void PosePlayer::Start(Transform& root, std::shared_ptr<const AnimationClip> nextClip, float fadeSeconds) {
    bindings.clear();
    clip = std::move(nextClip);
    fade = fadeSeconds;
    age = 0;
    std::erase_if(channels, [](const Channel& channel) { return !channel.property.Exists(); });
    for (Channel& channel : channels) {
        channel.from = channel.shown;
        channel.isDriven = false;
        channel.isFresh = true;
    }
    if (clip) {
        for (const auto& [target, track] : clip->Tracks()) {
            const std::optional<AnimatedProperty> property = AnimatedProperty::Find(root, target);
            if (property) bindings.push_back({&target, &track, TakeChannel(*property)});
        }
    }
    SampleGoals(0);
    UnwindTurns();
}

std::size_t PosePlayer::TakeChannel(const AnimatedProperty& property) {
    const std::size_t index = std::ranges::find(channels, property, &Channel::property) - channels.begin();
    if (index == channels.size()) {
        const Vector4 rest = property.Read();
        channels.push_back({property, rest, rest, rest, rest});
    }
    channels[index].isDriven = true;
    return index;
}

// A blend out of a spin goes the short way, instead of turning all the way back.
void PosePlayer::UnwindTurns() {
    for (Channel& channel : channels) {
        if (channel.property.Kind() != Kind::Rotation) continue;
        for (int axis = 0; axis < 3; ++axis) {
            channel.from[axis] = channel.goal[axis] + Mathf::DeltaAngle(channel.goal[axis], channel.from[axis]);
        }
    }
}

void PosePlayer::SampleGoals(float clipTime) {
    for (Channel& channel : channels) channel.goal = channel.rest;
    for (const auto& [target, track, index] : bindings) {
        Channel& channel = channels[index];
        const Vector4 value = Compose(*target, channel.rest, track->Sample(clipTime, clip->Length()));
        if (target->axis < 0) {
            channel.goal = value;
        } else {
            channel.goal[target->axis] = value[target->axis];
        }
    }
}

// Only changes are written, so a held pose costs nothing and code may clear a flag that a clip has raised.
void PosePlayer::Apply(float clipTime, float elapsed) {
    age += elapsed;
    const bool isBlending = age < fade;
    const float weight = isBlending ? Mathf::SmoothStep(0, 1, age / fade) : 1;
    SampleGoals(clipTime);
    // By index, and with a copy of the property: a write may run hooks that restart or release this player.
    for (std::size_t i = 0; i < channels.size(); ++i) {
        Channel& channel = channels[i];
        const bool blends = isBlending && !channel.property.IsSwitch();
        const Vector4 value = blends ? LerpUnclamped(channel.from, channel.goal, weight) : channel.goal;
        if (!std::exchange(channel.isFresh, false) && value == channel.shown) continue;
        channel.shown = value;
        if (channel.property.Exists()) AnimatedProperty(channel.property).Write(value);
    }
    if (isBlending) return;
    const auto isSpent = [](const Channel& channel) { return !channel.isDriven && !channel.isFresh; };
    for (std::size_t i = channels.size(); i-- > 0;) {
        if (!isSpent(channels[i])) continue;
        channels.erase(channels.begin() + static_cast<std::ptrdiff_t>(i));
        for (Binding& binding : bindings) binding.channel -= binding.channel > i ? 1 : 0;
    }
}

void PosePlayer::Release() {
    bindings.clear();
    clip.reset();
    for (const Channel& channel : std::exchange(channels, {})) {
        if (channel.property.Exists()) channel.property.Write(channel.rest);
    }
}

}  // namespace Engine
