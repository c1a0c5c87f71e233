#include "platform/launch_clock.h"

#include <fmt/format.h>
#include <time.h>
#include <unistd.h>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>

#include "engine/core/log.h"

namespace Platform {

namespace {

// The process's start, in clock ticks since boot: the 22nd field of its stat line, counted after the name in
// parentheses, which may itself hold spaces or parentheses.
long StartTicks() {
    std::ifstream file("/proc/self/stat");
    const std::string line((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos) return -1;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string field;
    for (int number = 3; number < 22; ++number) fields >> field;
    long ticks = -1;
    fields >> ticks;
    return ticks;
}

}  // namespace

double MillisecondsSinceLaunch() {
    const long ticks = StartTicks();
    timespec now{};
    if (ticks < 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const double nowMs = static_cast<double>(now.tv_sec) * 1000 + static_cast<double>(now.tv_nsec) / 1e6;
    return nowMs - static_cast<double>(ticks) * 1000 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

void NoteFrameShown() {
    static bool isShown = false;
    if (std::exchange(isShown, true)) return;
    Engine::Log::Info(fmt::format("The first frame was shown {:.0f} ms after launch", MillisecondsSinceLaunch()));
}

}  // namespace Platform
