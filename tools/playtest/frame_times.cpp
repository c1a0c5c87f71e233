/*
 * Sorts times into logarithmic buckets and reads percentiles back from the counts. Add puts each
 * time in its bucket; Take walks the buckets for the figures and then clears them. The longest
 * time is kept apart, since a bucket knows only its bounds.
 */
#include "playtest/frame_times.h"

#include <cmath>

namespace Playtest {

namespace {

constexpr double smallest = 0.001;  ///< Milliseconds; shorter times share the first bucket.
constexpr double growth = 1.001;
constexpr std::size_t bucketCount = 18500;  ///< Up to about 100 seconds.

std::size_t BucketOf(double milliseconds) {
    // Negated so that NaN lands in bucket 0 too and never reaches the logarithm.
    if (!(milliseconds > smallest)) return 0;
    // For 0.002 ms this is about 693.5 steps, so bucket 694, whose lower bound is about 0.001999
    // ms.
    const double steps = std::log(milliseconds / smallest) / std::log(growth);
    return std::min(static_cast<std::size_t>(steps) + 1, bucketCount - 1);
}

double LowerBound(std::size_t bucket) {
    return bucket == 0 ? 0 : smallest * std::pow(growth, static_cast<double>(bucket - 1));
}

double Rounded(double milliseconds) {
    return std::round(milliseconds * 1000) / 1000;
}

}  // namespace

FrameTimes::FrameTimes() : counts(bucketCount, 0) {}

void FrameTimes::Add(double milliseconds) {
    ++counts[BucketOf(milliseconds)];
    ++total;
    longest = std::max(longest, milliseconds);
}

// The time at rank (total - 1) * percent / 100 among the sorted times.
double FrameTimes::Percentile(std::size_t percent) const {
    // With 200 times, percent 99 gives rank 197. Without times total - 1 would wrap around, so
    // Take checks for that first.
    const std::size_t rank = (total - 1) * percent / 100;
    std::size_t below = 0;
    for (std::size_t bucket = 0; bucket < counts.size(); ++bucket) {
        below += counts[bucket];
        if (below > rank) return std::min(LowerBound(bucket), longest);
    }
    return longest;
}

Engine::DataValue FrameTimes::Take() {
    const Engine::DataValue::Map figures =
        total == 0 ? Engine::DataValue::Map{{"p50", 0}, {"p99", 0}, {"max", 0}}
                   : Engine::DataValue::Map{
                         {"p50", Rounded(Percentile(50))}, {"p99", Rounded(Percentile(99))}, {"max", Rounded(longest)}};
    std::ranges::fill(counts, 0);
    total = 0;
    longest = 0;
    return figures;
}

}  // namespace Playtest
