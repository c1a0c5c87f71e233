/*
 * Notes vibrations in the journal; a continuous one counts the updates between its start and its
 * stop, and reports them with the stop.
 */
#include "platform/haptics.h"

#include "engine/core/runtime.h"
#include "platform/journal.h"

namespace Platform {

Haptics& Haptics::Get() {
    return Engine::Slot<Haptics>();
}

void Haptics::Play(HapticType type) {
    if (type != HapticType::None) Journal::Get().Record("haptics", "play", {{"type", Engine::EnumName(type)}});
}

void Haptics::StartContinuous(int amplitude) {
    isContinuous = true;
    continuousFrames = 0;
    Journal::Get().Record("haptics", "start", {{"amplitude", amplitude}});
}

void Haptics::StopContinuous() {
    // Clearing the flag while testing it makes a repeated stop record nothing.
    if (std::exchange(isContinuous, false)) Journal::Get().Record("haptics", "stop", {{"frames", continuousFrames}});
}

void Haptics::Update() {
    if (isContinuous) ++continuousFrames;
}

}  // namespace Platform
