#pragma once

#include "engine/engine.h"
#include "platform/gl_surface.h"
#include "playtest/frame_times.h"

namespace Playtest {

/// How long some work took, in milliseconds: by the wall clock, and in this thread's processor time, which other
/// programs on a busy machine do not stretch.
struct Lap {
    double wall = 0;
    double processor = 0;
};

/// Runs the frames on a fixed clock, moves the finger, and keeps the figures. Positions are the engine's: y is up.
class Player {
public:
    /// `surface` is filled at the first drawing, and has to outlive the runtime.
    Player(std::optional<Platform::GlSurface>& surface, bool drawsEveryFrame);

    /// Throws when the frame loop has caught an exception. In the background only the wall clock moves.
    void Step();
    void Wait(double seconds);
    /// Throws when `condition` has not come true within 60 game seconds.
    void Until(const std::function<bool()>& condition);
    /// Lets `seconds` pass, and throws as soon as `condition` comes true.
    void Never(const std::function<bool()>& condition, double seconds);

    void Press(Vector2 position);
    void Move(Vector2 to, double seconds);
    void Release();
    void Tap(Vector2 position);
    void Drag(Vector2 from, Vector2 to, double seconds);
    void SetInBackground(bool value);

    void Shoot(const std::string& file);
    /// Times and peaks are since the last call.
    DataValue TakeStats();
    /// Draws a frame and tells what each object drew in it, with which shader's pass.
    DataValue TallyFrame();

private:
    void Draw();

    std::optional<Platform::GlSurface>& surface;
    Vector2 finger{0};
    bool isPressed = false;
    FrameTimes simulationTimes;
    FrameTimes simulationProcessorTimes;
    FrameTimes drawTimes;
    FrameTimes drawProcessorTimes;
    Lap drawInFrame;
    int peakTriangles = 0;
    int peakDraws = 0;
};

}  // namespace Playtest
