#pragma once

#include "engine/engine.h"

/// Unix time: whole seconds since 1970.
namespace Kestro::HelperClasses::DateTimeExtension {

inline DateTime EpochTime() {
    return DateTime::UnixEpoch();
}

/// Truncates towards zero, and takes any date as UTC.
inline std::int64_t ToUnixTimestamp(DateTime dateTime) {
    return (dateTime - EpochTime()).ticks / TimeSpan::ticksPerSecond;
}

inline DateTime FromUnixTimestamp(std::int64_t unixTimestamp) {
    return EpochTime() + TimeSpan::FromSeconds(static_cast<double>(unixTimestamp));
}

}  // namespace Kestro::HelperClasses::DateTimeExtension
