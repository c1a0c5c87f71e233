/*
 * Two sources of the network status report through one shared setter. The Android source registers
 * a callback with the plug-in and passes its numbers on as statuses. The editor source has a
 * handler that polls the phone and reports differences, translated from the platform's type.
 */
#include "framework/native/reachability.h"

#include "framework/native/zo_android_java_callback.h"
#include "framework/native/zo_android_java_singletone.h"

namespace Modules::General {
namespace {

using Platform::NetworkReachability;
using Platform::Phone;
using Plugin = ZoAndroidJavaSingletone<ReachabilityAndroid>;

struct State {
    Callback<NetworkStatus> networkStatusSetter;
};

NetworkStatus NetworkStatusByType(NetworkReachability type) {
    if (type == NetworkReachability::NotReachable) return NetworkStatus::NotReachable;
    // Whatever is neither unreachable nor carrier data counts as WiFi.
    return type == NetworkReachability::ViaCarrierData ? NetworkStatus::ReachableViaWwan
                                                       : NetworkStatus::ReachableViaWiFi;
}

}  // namespace

Reachability::Reachability(Callback<NetworkStatus> networkStatusSetter) {
    // The base constructor runs first, so the setter is in place before a derived source starts to
    // listen or poll.
    Slot<State>().networkStatusSetter = std::move(networkStatusSetter);
}

void Reachability::Report(NetworkStatus status) {
    Slot<State>().networkStatusSetter(status);
}

ReachabilityAndroid::ReachabilityAndroid(Callback<NetworkStatus> networkStatusSetter)
    : Reachability(std::move(networkStatusSetter)) {
    // Must come before the calls below, which name only a method.
    Plugin::RegisterClassName(ClassName);
    // The target is static and finds the setter through the shared slot, so the callback does not
    // depend on this object.
    const Callback<int> changed{AppLifetime(), NetworkReachabilityChanged};
    Plugin::CallStatic(MethodInit, {ZoAndroidJavaCallback::ProxyCallback(changed, 0)});
}

NetworkStatus ReachabilityAndroid::GetNetworkStatus() const {
    // The cast relies on the plug-in numbering its states in the enum's order, from 0 for
    // `NotReachable` to 2 for `ReachableViaWiFi`.
    return static_cast<NetworkStatus>(Plugin::CallStatic<int>(MethodGetNetworkStatus));
}

void ReachabilityEditorHandler::Initialize(const Ref<ReachabilityEditor>& editor) {
    reachability = editor;
    // Read before polling starts, so the state at start-up is not reported as a change.
    applicationNetworkReachability = Phone::Get().Reachability();
    checking = RunTask(this, Poll());
}

void ReachabilityEditorHandler::SetApplicationNetworkReachability(NetworkReachability value) {
    if (std::exchange(applicationNetworkReachability, value) != value) reachability->InternetReachabilityChanged(value);
}

// Has no end of its own; `StopChecking` cancels the task.
Task ReachabilityEditorHandler::Poll() {
    while (true) {
        SetApplicationNetworkReachability(Phone::Get().Reachability());
        co_await RealSeconds(NetworkReachabilityCheckFrequency);
    }
}

ReachabilityEditor::ReachabilityEditor(Callback<NetworkStatus> networkStatusSetter)
    : Reachability(std::move(networkStatusSetter)) {
    handler.Initialize(this);
}

NetworkStatus ReachabilityEditor::GetNetworkStatus() const {
    return NetworkStatusByType(Phone::Get().Reachability());
}

void ReachabilityEditor::InternetReachabilityChanged(NetworkReachability value) {
    Report(NetworkStatusByType(value));
}

}  // namespace Modules::General
