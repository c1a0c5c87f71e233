#pragma once

#include <list>
#include <utility>
#include <vector>

#include "engine/engine.h"

/// Ends of a list with a default, and its use as a queue.
namespace Modules::General::ListExtensions {

template <class T>
bool IsNullOrEmpty(const std::vector<T>& list) {
    return list.empty();
}

template <class T>
bool IsNullOrEmpty(const std::vector<T>* list) {
    return !list || list->empty();
}

/// The first element, or the default of an empty list.
template <class T>
T First(const std::vector<T>& list) {
    return list.empty() ? T{} : list.front();
}

/// The last element, or the default of an empty list.
template <class T>
T Last(const std::vector<T>& list) {
    return list.empty() ? T{} : list.back();
}

template <class T>
void Enqueue(std::vector<T>& list, std::type_identity_t<T> obj) {
    list.push_back(std::move(obj));
}

template <class T>
const T& Peek(const std::vector<T>& list) {
    if (list.empty()) throw OutOfRangeError("The list is empty.");
    return list.front();
}

template <class T>
T Dequeue(std::vector<T>& list) {
    Peek(list);
    T first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

}  // namespace Modules::General::ListExtensions

/// The same conveniences for linked lists.
namespace Modules::General::LinkedListExtensions {

template <class T>
bool IsNullOrEmpty(const std::list<T>& list) {
    return list.empty();
}

template <class T>
bool IsNullOrEmpty(const std::list<T>* list) {
    return !list || list->empty();
}

template <class T, class Range>
void AddRangeAsLast(std::list<T>& list, const Range& range) {
    list.insert(list.end(), std::begin(range), std::end(range));
}

}  // namespace Modules::General::LinkedListExtensions
