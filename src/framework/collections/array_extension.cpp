/*
 * Orders positions at random by giving each a fresh Guid and sorting by it.
 */
#include "framework/collections/array_extension.h"

#include <numeric>

#include "framework/serialization/guid.h"

namespace Modules::General::ArrayExtension::Detail {

int SharedRandom(int min, int max) {
    return Random::Range(min, max);
}

std::vector<size_t> RandomOrder(size_t count) {
    std::vector<Guid> keys(count);
    // Drawn before the sort, because a position must keep the same key through all comparisons.
    std::generate(keys.begin(), keys.end(), Guid::NewGuid);
    std::vector<size_t> order(count);
    std::iota(order.begin(), order.end(), size_t{0});
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a] < keys[b]; });
    return order;
}

}  // namespace Modules::General::ArrayExtension::Detail
