#pragma once

#include "engine/engine.h"

/// Facts of the device, and the pseudonymous id by which analytics knows it.
namespace Modules::General::DeviceInfo {

inline constexpr std::string_view DeviceIdKey = "deviceIdKey";

/// The platform's own identifier.
std::string UUID();
std::string OperationSystemVersion();

/// Answers inside the call. The id is a salted hash of the first `UUID` ever seen, 40 hexadecimal digits.
void RequestDeviceId(const Callback<const std::string&>& callback);

/// `delay` is the milliseconds between looks for an answer, which on this platform is there at the first.
TaskOf<std::string> RequestDeviceIdAsync(int delay = 250);

}  // namespace Modules::General::DeviceInfo
