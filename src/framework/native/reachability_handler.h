#pragma once

#include "framework/native/reachability.h"
#include "framework/native/shared_event.h"

namespace Modules::General {

/// The game's view of the network. Its first use must be on the main thread, where its changes are raised too.
class ReachabilityHandler : public Object {
public:
    static ReachabilityHandler& Instance() { return Slot<ReachabilityHandler>(); }

    NetworkStatus GetNetworkStatus() const { return networkStatus; }
    void SetNetworkStatus(NetworkStatus status) {
        if (networkStatus.exchange(status) != status) NetworkReachabilityStatusChanged.Raise(status);
    }

    SharedEvent<NetworkStatus> NetworkReachabilityStatusChanged;

private:
    ReachabilityAndroid source{{this, &ReachabilityHandler::SetNetworkStatus}};
    std::atomic<NetworkStatus> networkStatus = source.GetNetworkStatus();
};

}  // namespace Modules::General
