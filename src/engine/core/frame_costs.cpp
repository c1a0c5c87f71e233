/*
 * Collects where a frame's time went and logs one line about it if the frame ran longer than
 * `longFrame`. `BeginFrame` starts the clocks and empties the last frame's figures, `EndPhase`
 * books the time since the previous mark to a phase, and `EndFrame` has `Describe` build the text
 * only for a long frame. `TimedWork` feeds `AddWork` from its destructor, so a piece of work
 * counts towards the frame in which it ends.
 */
#include "engine/core/frame_costs.h"

#include <fmt/format.h>

#include <algorithm>
#include <ctime>

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace Engine {
namespace {

constexpr double noted = 2;       ///< Milliseconds that a phase or a piece of work takes to be named in the line.
constexpr std::size_t named = 3;  ///< The longest pieces of one kind that are named.

double MillisecondsSince(FrameCosts::Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(FrameCosts::Clock::now() - start).count();
}

}  // namespace

// The clock belongs to the calling thread, so only two readings from the same thread can be
// subtracted. 1 s and 500,000,000 ns give 1500.
double ThreadProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
}

void FrameCosts::BeginFrame() {
    frameStart = phaseStart = Clock::now();
    frameProcessorStart = ThreadProcessorMilliseconds();
    // `EndPhase` indexes this with `at` and adds to it, so the entries must exist and be zero
    // before the first phase ends.
    phaseMilliseconds.assign(static_cast<std::size_t>(FramePhase::Count), 0);
    works.clear();
    isInFrame = true;
}

void FrameCosts::EndPhase(FramePhase phase) {
    const Clock::time_point now = Clock::now();
    // One clock reading ends this phase and starts the next, so no time falls between them. Adding
    // sums up the physics phases, which can end several times in a frame.
    phaseMilliseconds.at(static_cast<std::size_t>(phase)) +=
        std::chrono::duration<double, std::milli>(now - std::exchange(phaseStart, now)).count();
}

void FrameCosts::EndFrame(int frameNumber) {
    isInFrame = false;
    const double milliseconds = MillisecondsSince(frameStart);
    if (milliseconds > longFrame) {
        Log::Info(fmt::format("Frame {} took {:.0f} ms, {:.0f} of them in this thread's processor time: {}",
                              frameNumber, milliseconds, ThreadProcessorMilliseconds() - frameProcessorStart,
                              Describe(milliseconds)));
    }
}

void FrameCosts::AddWork(const char* kind, std::string subject, double milliseconds) {
    if (isInFrame) works.push_back({kind, std::move(subject), milliseconds});
}

// "Draw 52, Tweens 8; rasterising 30 ms in 17 (Sprites/Ui/Rays at 768x768 25 ms), drawing letters 16 ms in 9"
std::string FrameCosts::Describe(double frameMilliseconds) const {
    std::vector<std::pair<double, FramePhase>> phases;
    for (std::size_t i = 0; i < phaseMilliseconds.size(); ++i) {
        if (phaseMilliseconds[i] >= noted) phases.emplace_back(phaseMilliseconds[i], static_cast<FramePhase>(i));
    }
    std::ranges::stable_sort(phases, std::greater{}, &std::pair<double, FramePhase>::first);
    std::string text;
    for (const auto& [milliseconds, phase] : phases) {
        text += fmt::format("{}{} {:.0f}", text.empty() ? "" : ", ", EnumName(phase), milliseconds);
    }
    if (phases.empty()) text = fmt::format("no phase over {:.0f} ms of {:.0f}", noted, frameMilliseconds);

    // Kinds in the order in which they first came, each with its pieces, longest first.
    std::vector<std::pair<std::string_view, std::vector<const Work*>>> kinds;
    for (const Work& work : works) {
        // Compared as text, so equal phrases at different addresses make one kind.
        auto kind = std::ranges::find(kinds, std::string_view(work.kind), &decltype(kinds)::value_type::first);
        if (kind == kinds.end()) kind = kinds.insert(kinds.end(), {work.kind, {}});
        kind->second.push_back(&work);
    }
    std::string_view separator = "; ";
    for (auto& [kind, pieces] : kinds) {
        double total = 0;
        for (const Work* work : pieces) total += work->milliseconds;
        // The sum decides, not the single piece: 1.5 ms and 1.2 ms give "3 ms in 2", with no
        // brackets after it, as neither piece reaches 2 ms.
        if (total < noted) continue;
        text += fmt::format("{}{} {:.0f} ms in {}", std::exchange(separator, ", "), kind, total, pieces.size());
        std::ranges::stable_sort(pieces, std::greater{}, &Work::milliseconds);
        std::string longest;
        // The pieces are sorted, so the first short one ends the loop. One without a subject is
        // skipped but still uses up one of the three places.
        for (std::size_t i = 0; i < std::min(named, pieces.size()) && pieces[i]->milliseconds >= noted; ++i) {
            if (pieces[i]->subject.empty()) continue;
            longest +=
                fmt::format("{}{} {:.0f} ms", longest.empty() ? "" : ", ", pieces[i]->subject, pieces[i]->milliseconds);
        }
        if (!longest.empty()) text += " (" + longest + ")";
    }
    return text;
}

// A null `kind` tells the destructor to add nothing. Only the pointer is kept, also by `AddWork`,
// so the text must last until the next `BeginFrame`.
TimedWork::TimedWork(const char* kind, std::string subject)
    : kind(Runtime::Exists() && Runtime::Current().IsMainThread() ? kind : nullptr),
      subject(std::move(subject)),
      start(FrameCosts::Clock::now()) {}

TimedWork::~TimedWork() {
    if (kind && Runtime::Exists()) Slot<FrameCosts>().AddWork(kind, std::move(subject), MillisecondsSince(start));
}

}  // namespace Engine
