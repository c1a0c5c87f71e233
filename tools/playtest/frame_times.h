#pragma once

#include <cstdint>
#include <vector>

#include "engine/engine.h"

namespace Playtest {

/// Frame times in milliseconds, for their median, 99th percentile and maximum, in the same room however many frames
/// come: a time falls in a bucket a thousandth wider than the one below it, and only the buckets' counts are kept.
/// The percentiles are the buckets' lower bounds, a thousandth short at most; the maximum is exact.
class FrameTimes {
public:
    FrameTimes();

    void Add(double milliseconds);
    /// `{"p50","p99","max"}`, all 0 without a time; then starts afresh.
    Engine::DataValue Take();

private:
    double Percentile(std::size_t percent) const;

    std::vector<std::uint32_t> counts;
    std::size_t total = 0;
    double longest = 0;
};

}  // namespace Playtest
