/*
 * Keeps values in a tree of nodes, one level for each dot in the path, and listeners in a flat
 * list matched by the full path. `Walk` finds the node for reading, storing and removing. A store
 * changes the value first and then calls the listeners, so a listener that reads the path gets the
 * new value.
 */
#include "framework/persistence/data_state.h"

#include "framework/extensions/string_extension.h"

namespace Modules::General {
namespace {

// What `Walk` does at a missing node: give up, or build it.
enum class Missing { Stop, Create };

/// The node that holds the path's value, null when there is none, and the value's name in it.
std::pair<StateLeaf*, std::string> Walk(StateLeaf* node, const std::string& path, Missing missing) {
    const std::vector<std::string> segments = StringExtension::Split(path, ".");
    // For "a.b.c" this passes through a and b, and the result is b's node with the name "c". A
    // path without dots stays at the root.
    for (const std::string& segment : std::span(segments).first(segments.size() - 1)) {
        // Must come before the `[]` below, which would add an empty node on a mere lookup.
        if (missing == Missing::Stop && !node->leaves.contains(segment)) return {};
        std::unique_ptr<StateLeaf>& child = node->leaves[segment];
        if (!child) child = std::make_unique<StateLeaf>(StateLeaf{.parent = node});
        node = child.get();
    }
    return {node, segments.back()};
}

}  // namespace

const std::any* DataState::Find(const std::string& valueName, const std::type_info& type) const {
    const auto [node, name] = Walk(leaf.get(), valueName, Missing::Stop);
    if (!node || !node->values.contains(name)) return nullptr;
    const std::any& held = node->values.at(name);
    // Types must match exactly: an int read as a float throws. `Set` reads the old value first, so
    // it cannot change a path's type either.
    if (held.type() != type) {
        throw InvalidOperationError(
            fmt::format("'{}' holds a {}, not a {}.", valueName, TypeName(held.type()), TypeName(type)));
    }
    return &held;
}

void DataState::Store(const std::string& valueName, const std::any& oldValue, const std::any& newValue) {
    const auto [node, name] = Walk(leaf.get(), valueName, Missing::Create);
    node->values[name] = newValue;
    // Loops over a copy, so a callback may add or remove listeners. One removed meanwhile still
    // hears this change.
    for (const StateListener& listener : GetListeners(valueName)) listener.UpdateCallback(oldValue, newValue);
}

void DataState::Remove(const std::string& valueName) {
    const auto [node, name] = Walk(leaf.get(), valueName, Missing::Stop);
    // With values at "a" and "a.b", removing "a" drops both.
    if (node && node->values.erase(name) > 0) node->leaves.erase(name);
}

void DataState::AddListener(const std::string& valueName, StateCallback callback) {
    listeners.push_back({std::move(callback), currentGroup, valueName});
}

void DataState::RemoveListener(const std::string& valueName) {
    const auto first = std::ranges::find(listeners, valueName, &StateListener::ListenValue);
    if (first != listeners.end()) listeners.erase(first);
}

std::vector<StateListener> DataState::GetListeners(const std::string& valueName) const {
    std::vector<StateListener> matching = listeners;
    std::erase_if(matching, [&](const StateListener& listener) { return listener.ListenValue != valueName; });
    return matching;
}

void DataState::Stop(const std::string& groupName) {
    std::erase_if(listeners, [&](const StateListener& listener) { return listener.GroupName == groupName; });
}

}  // namespace Modules::General
