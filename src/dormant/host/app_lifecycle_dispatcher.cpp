/*
 * Keeps lifecycle handlers in a list and calls them in order or in reverse. Each pass marks itself
 * as in progress, sorts the list if needed, calls the handlers and then applies the changes that
 * were queued meanwhile. Outside a pass, additions and removals take effect at once. Both ways end
 * in the same two private methods, which also turn away duplicates.
 */
#include "dormant/host/app_lifecycle_dispatcher.h"

namespace Modules::Arbel {

// Negative means x comes first. Layer 100 precedes layer 0 whatever their orders; within one
// layer, order -5 precedes order 3. Comparing instead of subtracting cannot overflow.
int AppLifecycleHandlerDescriptorComparer::Compare(const AppLifecycleHandlerDescriptor& x,
                                                   const AppLifecycleHandlerDescriptor& y) {
    if (x.Layer != y.Layer) return x.Layer > y.Layer ? -1 : 1;
    if (x.Order != y.Order) return x.Order < y.Order ? -1 : 1;
    return 0;
}

IAppLifecycleHandlerDescriptor AppLifecycleDispatcherExtensions::Add(IAppLifecycleDispatcher& dispatcher,
                                                                     LifecycleHandlerRef handler, int order) {
    return Add(dispatcher, std::move(handler), AppHostLayer::Default, order);
}

// The returned descriptor is the handle for a later Remove. It is returned even if the dispatcher
// passes over the handler as a duplicate.
IAppLifecycleHandlerDescriptor AppLifecycleDispatcherExtensions::Add(IAppLifecycleDispatcher& dispatcher,
                                                                     LifecycleHandlerRef handler, AppHostLayer layer,
                                                                     int order) {
    const auto descriptor =
        std::make_shared<AppLifecycleHandlerDescriptor>(std::move(handler), static_cast<int>(layer), order);
    dispatcher.Add(descriptor);
    return descriptor;
}

void AppLifecycleDispatcher::Add(const Descriptor& descriptor) {
    // Reported at the call, even during a pass, rather than when the queue is applied.
    if (!descriptor) throw ArgumentNullError("descriptor");
    if (!isInProgress) return AddDescriptor(descriptor);
    descriptorsToAdd.push_back(descriptor);
}

void AppLifecycleDispatcher::Remove(const Descriptor& descriptor) {
    if (!isInProgress) return RemoveDescriptor(descriptor);
    descriptorsToRemove.push_back(descriptor);
}

void AppLifecycleDispatcher::Remove(const IAppLifecycleHandler& handler) {
    if (Descriptor descriptor; TryGetDescriptor(handler, descriptor)) Remove(descriptor);
}

bool AppLifecycleDispatcher::Contains(const Descriptor& descriptor) const {
    return std::ranges::count(descriptors, descriptor) > 0;
}

bool AppLifecycleDispatcher::Contains(const IAppLifecycleHandler& handler) const {
    Descriptor descriptor;
    return TryGetDescriptor(handler, descriptor);
}

// Searches the registered handlers only, so one whose addition still waits for the end of a pass
// is not found. Sets the output to null on failure.
bool AppLifecycleDispatcher::TryGetDescriptor(const IAppLifecycleHandler& handler, Descriptor& descriptor) const {
    const auto found = std::ranges::find(descriptors, &handler, [](const auto& held) { return held->Handler.Get(); });
    descriptor = found == descriptors.end() ? nullptr : *found;
    return descriptor != nullptr;
}

void AppLifecycleDispatcher::BeginEnumerate() {
    isInProgress = true;
    SortIfRequired();
}

void AppLifecycleDispatcher::EndEnumerate() {
    ApplyDefferedChanges();
    isInProgress = false;
}

void AppLifecycleDispatcher::EnumerateBackwardSafely(const Action& action, ErrorList& errors) {
    if (!action) return;
    // Each call is guarded by itself, so a handler that throws does not keep the later ones from
    // being called.
    EnumerateBackward([&](IAppLifecycleHandler& handler) { Collecting(errors, [&] { action(handler); }); });
}

void AppLifecycleDispatcher::Enumerate(const Action& action, bool isBackward) {
    if (!action) return;
    BeginEnumerate();
    // Works on a copy, so reversing it leaves the stored order alone. A handler removed during the
    // pass is still called in it.
    std::vector<Descriptor> pass = descriptors;
    if (isBackward) std::ranges::reverse(pass);
    for (const Descriptor& descriptor : pass) {
        // The referenced handler may have been destroyed since it was added.
        if (descriptor->Handler) action(*descriptor->Handler);
    }
    EndEnumerate();
}

void AppLifecycleDispatcher::AddDescriptor(const Descriptor& descriptor) {
    // A handler is held once: adding it again under another layer or order changes nothing.
    if (!descriptor->Handler || Contains(*descriptor->Handler)) return;
    descriptors.push_back(descriptor);
    isSorted = false;
}

void AppLifecycleDispatcher::RemoveDescriptor(const Descriptor& descriptor) {
    if (std::erase(descriptors, descriptor) > 0) isSorted = false;
}

void AppLifecycleDispatcher::SortIfRequired(bool forced) {
    // The exchange comes first, so the flag is set in a forced sort too.
    if (std::exchange(isSorted, true) && !forced) return;
    // Stable, so handlers of equal layer and order keep the order in which they were added.
    std::ranges::stable_sort(descriptors, [](const Descriptor& x, const Descriptor& y) {
        return AppLifecycleHandlerDescriptorComparer::Compare(*x, *y) < 0;
    });
}

void AppLifecycleDispatcher::ApplyDefferedChanges() {
    // Removals go first, so a handler that was removed and added again in one pass is not refused
    // as a duplicate. Each queue is emptied before its entries are applied.
    for (const Descriptor& descriptor : std::exchange(descriptorsToRemove, {})) RemoveDescriptor(descriptor);
    for (const Descriptor& descriptor : std::exchange(descriptorsToAdd, {})) AddDescriptor(descriptor);
}

}  // namespace Modules::Arbel
