/*
 * Runs asynchronous loads one at a time: StartNext begins a load, and its end calls OnLoaded,
 * which starts the next.
 */
#include "game_services/assets/asset_loading_queue.h"

namespace Kestro::Services {

void AssetLoadingQueue::RequestAsset(General::AssetLink& link, Callback<> loadedCallback) {
    if (link.IsLoaded()) return loadedCallback();
    link.Loaded.Add(std::move(loadedCallback));

    auto& queue = Slot<AssetLoadingQueue>();
    // The load under way will also serve the callback just added.
    if (queue._pendingTask == &link) return;
    queue._tasksQueue.emplace_back(&link);
    queue.StartNext();
}

void AssetLoadingQueue::OnLoaded() {
    _pendingTask = nullptr;
    StartNext();
}

void AssetLoadingQueue::StartNext() {
    while (!_pendingTask && !_tasksQueue.empty()) {
        const Ref<General::AssetLink> link = _tasksQueue.front();
        _tasksQueue.pop_front();
        if (!link) continue;
        if (link->IsLoaded()) {
            // A synchronous load elsewhere tells nobody, so those who still wait are told here.
            RaiseGuarded(std::exchange(link->Loaded, {}));
            continue;
        }
        // Set before the load starts, because OnLoaded clears it. Were it set afterwards, a load
        // that ended within the call would block the queue.
        _pendingTask = link;
        link->LoadAsync({this, &AssetLoadingQueue::OnLoaded});
    }
}

}  // namespace Kestro::Services
