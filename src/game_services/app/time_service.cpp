/*
 * Derives whole Unix seconds from UTC ticks, dropping the fraction by integer division.
 */
#include "game_services/app/time_service.h"

namespace Kestro::Services {

std::int64_t EngineTimeService::Timestamp() const {
    return (DateTime::UtcNow() - DateTime::UnixEpoch()).ticks / TimeSpan::ticksPerSecond;
}

}  // namespace Kestro::Services
