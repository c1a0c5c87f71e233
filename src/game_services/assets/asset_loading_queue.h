#pragma once

#include "framework/assets/asset_link.h"
#include "game_services/forward.h"

namespace Kestro::Services {

/// Loads links one at a time, so that a burst of requests does not stall a frame.
class AssetLoadingQueue : public Object {
public:
    /// Calls back when the load has ended, found or not; at once for a loaded link.
    static void RequestAsset(General::AssetLink& link, Callback<> loadedCallback = nullptr);

private:
    void OnLoaded();
    void StartNext();

    std::deque<Ref<General::AssetLink>> _tasksQueue;
    Ref<General::AssetLink> _pendingTask;
};

}  // namespace Kestro::Services
