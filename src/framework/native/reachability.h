#pragma once

#include "engine/engine.h"
#include "platform/phone.h"

namespace Modules::General {

enum class NetworkStatus { NotReachable, ReachableViaWwan, ReachableViaWiFi };
ENUM_NAMES(NetworkStatus, NotReachable, ReachableViaWwan, ReachableViaWiFi);

/// A source of the network status. The changes of all sources go to the setter of the last one made.
class Reachability : public Object {
public:
    explicit Reachability(Callback<NetworkStatus> networkStatusSetter);

    virtual NetworkStatus GetNetworkStatus() const = 0;

protected:
    static void Report(NetworkStatus status);
};

/// Asks the reachability plug-in, whose changes arrive at the scheduler's next update.
class ReachabilityAndroid : public Reachability {
public:
    static constexpr const char* ClassName = "ZoNetworkReachability";
    static constexpr const char* MethodInit = "ZoNetworkReachabilityInit";
    static constexpr const char* MethodGetNetworkStatus = "ZoNetworkReachabilityNetworkStatus";

    explicit ReachabilityAndroid(Callback<NetworkStatus> networkStatusSetter);

    NetworkStatus GetNetworkStatus() const override;
    static void NetworkReachabilityChanged(int networkStatus) { Report(static_cast<NetworkStatus>(networkStatus)); }
};

class ReachabilityEditor;

/// Polls the phone for a `ReachabilityEditor`.
class ReachabilityEditorHandler : public Object {
public:
    static constexpr float NetworkReachabilityCheckFrequency = 1;  ///< Real seconds between polls.

    void Initialize(const Ref<ReachabilityEditor>& editor);
    void StopChecking() { checking.Cancel(); }
    void SetApplicationNetworkReachability(Platform::NetworkReachability value);

private:
    Task Poll();

    Platform::NetworkReachability applicationNetworkReachability{};
    TaskBase checking;
    Ref<ReachabilityEditor> reachability;
};

/// The source for where the plug-in does not exist.
class ReachabilityEditor : public Reachability {
public:
    explicit ReachabilityEditor(Callback<NetworkStatus> networkStatusSetter);

    NetworkStatus GetNetworkStatus() const override;
    void InternetReachabilityChanged(Platform::NetworkReachability value);

private:
    ReachabilityEditorHandler handler;
};

}  // namespace Modules::General
