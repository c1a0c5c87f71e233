/*
 * Advances the game frame by frame at a fixed 60 frames per second, feeds it one finger, and
 * records what frames cost. All waiting and touching goes through Step, which runs a frame, takes
 * the drawing out of its time and stops the script on a caught exception. Draw is reached from the
 * frame's draw phase or directly from Shoot and TallyFrame, and creates the surface when first
 * needed. The finger's position and pressed flag carry over between calls, so a Press has to come
 * before its Release.
 */
#include "playtest/player.h"

#include <unistd.h>
#include <chrono>
#include <fstream>

#include "engine/core/frame_costs.h"
#include "engine/render/drawing.h"
#include "engine/tween/tween.h"
#include "engine/ui/input/input.h"
#include "platform/launch_clock.h"
#include "playtest/command.h"

namespace Playtest {

namespace {

constexpr int framesPerSecond = 60;

// Rounds to the nearest frame: 0.05 seconds is 3 frames, and less than half a frame is none.
int FramesIn(double seconds) {
    return Mathf::TruncateToInt(std::round(seconds * framesPerSecond));
}

Lap Measure(const std::function<void()>& work) {
    const auto wallStart = std::chrono::steady_clock::now();
    const double processorStart = ThreadProcessorMilliseconds();
    work();
    return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wallStart).count(),
            ThreadProcessorMilliseconds() - processorStart};
}

double ResidentMegabytes() {
    long totalPages = 0;
    long residentPages = 0;
    // The first two fields are total and resident size, in pages. If the file cannot be read, both
    // stay 0 and so does the result.
    std::ifstream("/proc/self/statm") >> totalPages >> residentPages;
    return std::round(static_cast<double>(residentPages * sysconf(_SC_PAGESIZE)) / (1 << 20) * 10) / 10;
}

}  // namespace

Player::Player(std::optional<Platform::GlSurface>& surface, bool drawsEveryFrame) : surface(surface) {
    // The handler holds this player's address, so the player must not move or go away while frames
    // still run.
    if (drawsEveryFrame) Runtime::Current().Phase(FramePhase::Draw).Add(AppLifetime(), [this] { Draw(); });
}

void Player::Step() {
    Runtime& runtime = Runtime::Current();
    // No frame runs in the background, but the wall clock moves by one frame's length, so Wait
    // still lets time pass there.
    if (runtime.IsInBackground()) return Slot<WallClock>().Skip(TimeSpan::FromSeconds(1.0 / framesPerSecond));
    // Draw fills this during the frame. Cleared first, so that a frame without drawing does not
    // subtract an older one's time.
    drawInFrame = {};
    const Lap frame = Measure([&] { runtime.RunFrame(1.0f / framesPerSecond); });
    // A frame of 9 ms with 6 ms of drawing counts as 3 ms of simulation.
    simulationTimes.Add(frame.wall - drawInFrame.wall);
    simulationProcessorTimes.Add(frame.processor - drawInFrame.processor);
    Platform::NoteFrameShown();  // Drawn too with --draw.
    if (runtime.ExceptionCount() > 0) throw ScriptError("the frame loop caught an exception");
}

void Player::Wait(double seconds) {
    for (int frames = FramesIn(seconds); frames > 0; --frames) Step();
}

void Player::Until(const std::function<bool()>& condition) {
    // Tests before the first step and again after the last: up to 3600 steps and 3601 tests.
    for (int framesLeft = FramesIn(60); !condition(); --framesLeft) {
        if (framesLeft == 0) throw ScriptError("it did not happen within 60 seconds");
        Step();
    }
}

void Player::Never(const std::function<bool()>& condition, double seconds) {
    // Like Until, tests at both ends: 0.05 seconds makes 4 tests and 3 steps, and 0 seconds makes
    // one test and no step.
    for (int framesLeft = FramesIn(seconds); framesLeft >= 0; --framesLeft) {
        if (condition()) throw ScriptError("it happened");
        if (framesLeft > 0) Step();
    }
}

void Player::Press(Vector2 position) {
    if (std::exchange(isPressed, true)) throw ScriptError("the finger is down already");
    Input::FeedPress(finger = position);
    Step();
}

void Player::Move(Vector2 to, double seconds) {
    // Copied because the loop overwrites `finger` as it goes.
    const Vector2 from = finger;
    // At least one frame, so that a move of 0 seconds still arrives. The last fraction is exactly
    // 1, which ends the move on `to`.
    const int frames = std::max(FramesIn(seconds), 1);
    for (int frame = 1; frame <= frames; ++frame) {
        Input::FeedMove(finger = Lerp(from, to, static_cast<float>(frame) / static_cast<float>(frames)));
        Step();
    }
}

void Player::Release() {
    if (!std::exchange(isPressed, false)) throw ScriptError("the finger is not down");
    Input::FeedRelease(finger);
    Step();
}

void Player::Tap(Vector2 position) {
    Press(position);
    Wait(0.05);
    Release();
}

void Player::Drag(Vector2 from, Vector2 to, double seconds) {
    Press(from);
    Move(to, seconds);
    // The finger rests for 6 frames, so the release does not follow straight after movement.
    Wait(0.1);
    Release();
}

void Player::SetInBackground(bool value) {
    // Going to the background cancels a touch that is down and marks the finger as up, so a
    // Release afterwards throws until there is a new Press.
    if (value && std::exchange(isPressed, false)) Input::FeedCancel();
    Runtime::Current().SetInBackground(value);
}

void Player::Draw() {
    // Made at the first drawing, with the screen size of that moment; a run that draws nothing
    // never makes one.
    if (!surface) surface.emplace(Platform::GlSurface::Kind::Offscreen, Vector2Int(Screen::Size()));
    Drawing& drawing = Slot<Drawing>();
    drawInFrame = Measure([&] {
        drawing.DrawFrame();
        drawing.Finish();
    });
    // Drawings asked for between frames by Shoot and TallyFrame count in these times and peaks
    // too.
    drawTimes.Add(drawInFrame.wall);
    drawProcessorTimes.Add(drawInFrame.processor);
    peakTriangles = std::max(peakTriangles, drawing.Stats().triangles);
    peakDraws = std::max(peakDraws, drawing.Stats().draws);
}

void Player::Shoot(const std::string& file) {
    Draw();
    Slot<Drawing>().SavePng(file);
}

DataValue Player::TallyFrame() {
    Drawing& drawing = Slot<Drawing>();
    // Has to be asked for before Draw, as it applies to the next frame drawn.
    drawing.TallyNextFrame();
    Draw();
    const DrawStats& stats = drawing.Stats();
    DataValue::List drawn;
    for (const DrawTally& tally : stats.tallies.value_or(std::vector<DrawTally>{})) {
        drawn.push_back(DataValue::Map{{"object", tally.object},
                                       {"shader", tally.shader},
                                       {"pass", tally.pass},
                                       {"triangles", tally.triangles},
                                       {"draws", tally.draws}});
    }
    return DataValue::Map{
        {"triangles", stats.triangles}, {"draws", stats.draws}, {"kept", stats.keptTriangles}, {"drawn", drawn}};
}

DataValue Player::TakeStats() {
    // The counts up to the memory size are readings of this moment; the times and peaks after them
    // are emptied by being read.
    return DataValue::Map{{"frames", Time::FrameCount()},
                          {"errors", Log::ErrorCount()},
                          {"objects", Slot<Scene>().ObjectCount()},
                          {"tweens", Tween::ActiveCount()},
                          {"tasks", RunningTaskCount()},
                          {"rss_mb", ResidentMegabytes()},
                          {"sim_ms", simulationTimes.Take()},
                          {"sim_cpu_ms", simulationProcessorTimes.Take()},
                          {"draw_ms", drawTimes.Take()},
                          {"draw_cpu_ms", drawProcessorTimes.Take()},
                          {"triangles", std::exchange(peakTriangles, 0)},
                          {"draws", std::exchange(peakDraws, 0)}};
}

}  // namespace Playtest
