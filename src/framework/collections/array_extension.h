#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/engine.h"
#include "framework/collections/grid.h"
#include "framework/collections/list_extensions.h"
#include "framework/extensions/numeric_extension.h"

/// Random picks, exclusive adds, filling and resizing of lists.
namespace Modules::General::ArrayExtension {

/// Draws an integer from `min` up to, but not including, `max`.
using RandomFactory = std::function<int(int min, int max)>;

namespace Detail {

int SharedRandom(int min, int max);

/// The positions 0 to count - 1 in random order.
std::vector<size_t> RandomOrder(size_t count);

template <class T>
bool Contains(const std::vector<T>& list, const T& element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

/// `with` is a value, a producer, or a producer that takes the element's indices.
template <class T, class With, class... Index>
T Produce(With& with, Index... index) {
    if constexpr (std::is_invocable_r_v<T, With&, Index...>) {
        return with(index...);
    } else if constexpr (std::is_invocable_r_v<T, With&>) {
        return with();
    } else {
        return with;
    }
}

}  // namespace Detail

template <class T>
T FirstObject(const std::vector<T>& list) {
    return ListExtensions::First(list);
}

template <class T>
T LastObject(const std::vector<T>& list) {
    return ListExtensions::Last(list);
}

/// A uniformly chosen element, or the default of an empty list.
template <class T>
T RandomObject(const std::vector<T>& list, const RandomFactory& randomFactory = Detail::SharedRandom) {
    if (list.empty()) return T{};
    return list.at(static_cast<size_t>(randomFactory(0, static_cast<int>(list.size()))));
}

/// Up to `elementsCount` distinct positions in random order; at least one unless the sequence is empty.
template <class Sequence>
auto RandomObjects(const Sequence& sequence, int elementsCount) {
    const std::vector<typename Sequence::value_type> all(sequence.begin(), sequence.end());
    std::vector<size_t> order = Detail::RandomOrder(all.size());
    order.resize(std::min(order.size(), static_cast<size_t>(std::max(elementsCount, 1))));
    std::vector<typename Sequence::value_type> picked;
    for (size_t index : order) picked.push_back(all[index]);
    return picked;
}

template <class T>
void Shuffle(std::vector<T>& list, const RandomFactory& randomFactory = Detail::SharedRandom) {
    using std::swap;
    for (size_t n = list.size(); n > 1; --n) {
        swap(list.at(static_cast<size_t>(randomFactory(0, static_cast<int>(n)))), list[n - 1]);
    }
}

/// Appends the element unless the list holds it; tells whether it did.
template <class T>
bool AddExclusive(std::vector<T>& list, const std::type_identity_t<T>& element) {
    if (Detail::Contains(list, element)) return false;
    list.push_back(element);
    return true;
}

template <class T>
void AddRangeExclusive(std::vector<T>& list, const std::vector<T>& elements) {
    for (const T& element : elements) AddExclusive(list, element);
}

/// Inserts at the clamped index unless the list holds the element; tells whether it did.
template <class T>
bool InsertExclusive(std::vector<T>& list, int index, const std::type_identity_t<T>& element) {
    if (Detail::Contains(list, element)) return false;
    list.insert(list.begin() + NumericExtension::Clamp(index, 0, static_cast<int>(list.size())), element);
    return true;
}

/// What only the first list holds, then what only the second holds.
template <class T>
std::vector<T> Diff(const std::vector<T>& list1, const std::vector<T>& list2) {
    std::vector<T> difference;
    for (const T& element : list1) {
        if (!Detail::Contains(list2, element)) difference.push_back(element);
    }
    for (const T& element : list2) {
        if (!Detail::Contains(list1, element)) difference.push_back(element);
    }
    return difference;
}

/// Visits the elements until `breakFunc` answers true.
template <class Sequence>
void ForEach(const Sequence& sequence, const std::function<bool(const typename Sequence::value_type&)>& breakFunc) {
    if (!breakFunc) return;
    for (const auto& element : sequence) {
        if (breakFunc(element)) return;
    }
}

/// Replaces the list's content by `count` elements; `with` is a value, a producer, or a producer given the index.
template <class T, class With>
std::vector<T>& InitWith(std::vector<T>& list, With with, int count) {
    list.clear();
    for (int i = 0; i < count; ++i) list.push_back(Detail::Produce<T>(with, i));
    return list;
}

template <class T, class With>
std::vector<T>& FillWith(std::vector<T>& array, With with) {
    for (size_t i = 0; i < array.size(); ++i) array[i] = Detail::Produce<T>(with, static_cast<int>(i));
    return array;
}

template <class T, class With>
Grid<T>& FillWith(Grid<T>& grid, With with) {
    for (int y = 0; y < grid.Height(); ++y) {
        for (int x = 0; x < grid.Width(); ++x) grid.At(x, y) = Detail::Produce<T>(with, x, y);
    }
    return grid;
}

/// The array itself when its length will do; otherwise a new one of defaults, with nothing copied.
template <class T>
std::vector<T> EnsureLength(std::vector<T> array, int desiredLength, bool ensureAtLeast = false) {
    const bool fits = ensureAtLeast ? std::ssize(array) >= desiredLength : std::ssize(array) == desiredLength;
    if (fits) return array;
    return std::vector<T>(static_cast<size_t>(desiredLength));
}

/// The array without the element at `index`; unchanged when there is no such element.
template <class T>
std::vector<T> RemoveAt(std::vector<T> array, int index) {
    if (index >= 0 && index < std::ssize(array)) array.erase(array.begin() + index);
    return array;
}

/// A destroyed object is in no array.
template <class T>
bool ArrayContains(const std::vector<Ref<T>>& array, const std::type_identity_t<Ref<T>>& value) {
    return value && Detail::Contains(array, value);
}

/// Positions where the first list holds no live object count as equal.
template <class T>
bool ArrayEqual(const std::vector<Ref<T>>& list1, const std::vector<Ref<T>>& list2) {
    return std::equal(list1.begin(), list1.end(), list2.begin(), list2.end(),
                      [](const Ref<T>& a, const Ref<T>& b) { return !a || a == b; });
}

}  // namespace Modules::General::ArrayExtension
