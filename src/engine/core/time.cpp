/*
 * Advances the game clock once a frame and answers time queries from that one shared GameClock.
 * BeginFrame adds the frame's scaled time to a debt, which BeginPhysicsStep pays off in fixed
 * steps until it returns false.
 */
#include "engine/core/time.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace Engine {

float Time::Delta() {
    const GameClock& clock = Slot<GameClock>();
    return clock.inPhysicsStep ? clock.step : clock.delta;
}

float Time::UnscaledDelta() {
    return Slot<GameClock>().unscaledDelta;
}

float Time::Now() {
    return static_cast<float>(Slot<GameClock>().scaled);
}

float Time::UnscaledNow() {
    return static_cast<float>(Slot<GameClock>().unscaled);
}

double Time::RealNow() {
    return Slot<GameClock>().real;
}

int Time::FrameCount() {
    return Slot<GameClock>().frame;
}

float Time::Scale() {
    return Slot<GameClock>().scale;
}

void Time::SetScale(float scale) {
    Slot<GameClock>().scale = std::max(0.0f, scale);
}

float Time::PhysicsStep() {
    return Slot<GameClock>().step;
}

void Time::SetPhysicsStep(float seconds) {
    constexpr float shortest = 0.0001f;  // A step of 0 would never use up the frame's time.
    Slot<GameClock>().step = std::max(shortest, seconds);
}

// A stall of 0.5 s at scale 2 adds 0.5 to real, 0.1 to unscaled and 0.2 to scaled and the debt.
void GameClock::BeginFrame(float realDelta) {
    ++frame;
    unscaledDelta = std::clamp(realDelta, 0.0f, Time::maxDelta);
    delta = unscaledDelta * scale;
    real += std::max(realDelta, 0.0f);
    unscaled += unscaledDelta;
    scaled += delta;
    physicsDebt += delta;
}

// A debt of 0.05 with steps of 0.02 gives two steps and carries 0.01 into the next frame.
bool GameClock::BeginPhysicsStep() {
    inPhysicsStep = physicsDebt >= step;
    if (inPhysicsStep) physicsDebt -= step;
    return inPhysicsStep;
}

}  // namespace Engine
