#pragma once

#include <iterator>

/// Conveniences for any of the standard sets.
namespace Modules::General::HashSetExtensions {

template <class Set>
bool IsNullOrEmpty(const Set& set) {
    return set.empty();
}

template <class Set>
bool IsNullOrEmpty(Set* set) {
    return !set || set->empty();
}

template <class Set>
void AddIfNotContains(Set& set, const typename Set::value_type& item) {
    if (!set.contains(item)) set.insert(item);
}

template <class Set, class Range>
void AddRange(Set& set, const Range& range) {
    for (const auto& item : range) set.insert(item);
}

template <class Set, class Range>
void AddRangeIfNotContains(Set& set, const Range& range) {
    for (const auto& item : range) AddIfNotContains(set, item);
}

/// The element at `index` in iteration order, or the default when there is none.
template <class Set>
typename Set::value_type ItemAtIndexLinear(const Set& set, int index) {
    if (index < 0 || index >= std::ssize(set)) return {};
    return *std::next(set.begin(), index);
}

}  // namespace Modules::General::HashSetExtensions
