#pragma once

#include <chrono>
#include <string>
#include <vector>

namespace Engine {

enum class FramePhase;

/// The processor time that this thread has spent, in milliseconds: what other programs on a busy machine do not
/// stretch.
double ThreadProcessorMilliseconds();

/// What a frame spent its time on, for a line in the log, as information, when it ran long enough for a player to see
/// the picture stall: its phases, and the costly pieces of work that were timed in it, such as rasterising a picture.
/// `Runtime::RunFrame` keeps it: `Slot<FrameCosts>()`.
class FrameCosts {
public:
    using Clock = std::chrono::steady_clock;

    /// Milliseconds; a frame of play should take no longer.
    static constexpr double longFrame = 50;

    void BeginFrame();
    /// Counts the time since the last phase ended, or the frame began, to `phase`.
    void EndPhase(FramePhase phase);
    /// Logs the frame when it took longer than `longFrame`.
    void EndFrame(int frameNumber);

    /// `kind` is a phrase such as "rasterising", `subject` what it worked on. Work between frames is not kept.
    void AddWork(const char* kind, std::string subject, double milliseconds);

private:
    struct Work {
        const char* kind;
        std::string subject;
        double milliseconds;
    };

    std::string Describe(double frameMilliseconds) const;

    Clock::time_point frameStart;
    Clock::time_point phaseStart;
    double frameProcessorStart = 0;
    std::vector<double> phaseMilliseconds;
    std::vector<Work> works;
    bool isInFrame = false;
};

/// Times one piece of costly work for the log line of a long frame, from its making to its end. On other threads than
/// the main one it does nothing.
class TimedWork {
public:
    TimedWork(const char* kind, std::string subject);
    TimedWork(const TimedWork&) = delete;
    ~TimedWork();

private:
    const char* kind;
    std::string subject;
    FrameCosts::Clock::time_point start;
};

}  // namespace Engine
