#pragma once

namespace Engine {

/// The game clock, in seconds. Scaled time follows the time scale; unscaled time does not; real time also counts
/// stalls.
class Time {
public:
    static constexpr float defaultPhysicsStep = 0.02f;
    static constexpr float maxDelta = 0.1f;  ///< What a frame counts for at most, after a stall.

    /// The frame's scaled time; inside a physics step, the step's.
    static float Delta();
    static float UnscaledDelta();
    static float Now();
    static float UnscaledNow();
    static double RealNow();
    static int FrameCount();

    static float Scale();
    static void SetScale(float scale);
    static float PhysicsStep();
    static void SetPhysicsStep(float seconds);
};

/// The state behind `Time`, which the runtime advances.
class GameClock {
public:
    void BeginFrame(float realDelta);

    /// Enters the next physics step if one is due; otherwise leaves the steps.
    bool BeginPhysicsStep();

    double scaled = 0;
    double unscaled = 0;
    double real = 0;
    double physicsDebt = 0;  ///< Scaled time not yet simulated.
    float scale = 1;
    float step = Time::defaultPhysicsStep;
    float delta = 0;
    float unscaledDelta = 0;
    int frame = 0;
    bool inPhysicsStep = false;
};

}  // namespace Engine
