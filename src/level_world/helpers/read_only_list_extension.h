#pragma once

#include "engine/engine.h"

/// Searches of a list that leave it as it is.
namespace Kestro::HelperClasses::ReadOnlyListExtension {

template <class T>
bool Contains(const std::vector<T>& list, const std::type_identity_t<T>& itemToSearch) {
    return std::ranges::any_of(list, [&](const T& item) { return itemToSearch == item; });
}

template <class T, class Predicate>
std::vector<T> Where(const std::vector<T>& list, Predicate predicate) {
    std::vector<T> matching;
    std::ranges::copy_if(list, std::back_inserter(matching), predicate);
    return matching;
}

}  // namespace Kestro::HelperClasses::ReadOnlyListExtension
