/*
 * Gathers the facts from `sysconf`, the processor's description, OpenGL and SDL. A source without
 * an answer raises no error: its field stays zero, empty or at the struct's default.
 */
#include "platform/analytics/device_facts.h"

#include <GLES3/gl3.h>
#include <SDL.h>
#include <unistd.h>

#include <cstdint>
#include <fstream>
#include <thread>

namespace Platform {
namespace {

/// The value of a "key : value" line of the processor's description, or empty.
std::string CpuInfo(std::string_view key) {
    std::ifstream file("/proc/cpuinfo");
    for (std::string line; std::getline(file, line);) {
        if (!line.starts_with(key)) continue;
        const std::size_t colon = line.find(':');
        // If only spaces follow the colon, the search gives `npos`; `std::min` cuts that to the
        // line's length, so `substr` returns an empty text instead of throwing.
        if (colon != std::string::npos)
            return line.substr(std::min(line.find_first_not_of(' ', colon + 1), line.size()));
    }
    return "";
}

int SystemMemoryMegabytes() {
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGE_SIZE);
    if (pages <= 0 || pageSize <= 0) return 0;
    // Multiplied in 64 bits: 2,097,152 pages of 4,096 bytes exceed a 32-bit number, and come out
    // as 8192.
    return static_cast<int>(static_cast<std::int64_t>(pages) * pageSize / (1024 * 1024));
}

std::string GraphicsDeviceName() {
    // `glGetString` needs a current context.
    if (!SDL_GL_GetCurrentContext()) return "";
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return name ? name : "";
}

}  // namespace

DeviceFacts ReadDeviceFacts() {
    DeviceFacts facts;
    facts.ramMegabytes = SystemMemoryMegabytes();
    facts.gpuName = GraphicsDeviceName();
    facts.cpuName = CpuInfo("model name");
    facts.cpuCores = static_cast<int>(std::thread::hardware_concurrency());
    // `atof` makes 0 of an empty text, and the cast drops the fraction.
    facts.cpuMegahertz = static_cast<int>(std::atof(CpuInfo("cpu MHz").c_str()));
    // The display's own answers, where there is a display.
    if (SDL_WasInit(SDL_INIT_VIDEO)) {
        SDL_DisplayMode mode;
        // SDL gives a rate of 0 when it is unknown, which leaves the default of 60.
        if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) facts.refreshRate = mode.refresh_rate;
        float dpi = 0;
        if (SDL_GetDisplayDPI(0, &dpi, nullptr, nullptr) == 0 && dpi > 0) facts.dpi = dpi;
    }
    return facts;
}

}  // namespace Platform
