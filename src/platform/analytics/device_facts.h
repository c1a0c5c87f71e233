#pragma once

#include <string>

namespace Platform {

/// What the phone tells of its hardware, for the analytics of a first launch.
struct DeviceFacts {
    int ramMegabytes = 0;
    std::string gpuName;  ///< Empty without a drawing context.
    std::string cpuName;
    int cpuCores = 0;
    int cpuMegahertz = 0;
    int refreshRate = 60;  ///< Hertz.
    float dpi = 96;        ///< Dots per inch of the display.
};

DeviceFacts ReadDeviceFacts();

}  // namespace Platform
