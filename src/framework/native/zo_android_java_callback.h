#pragma once

#include "platform/native/native_value.h"

namespace Modules::General {

/// A callback of the game, and when a plug-in's call reaches it.
class ZoAndroidCallback {
public:
    using Untyped = std::function<void(const Platform::NativeArgs&)>;

    /// With `t` below 0 the callback runs at once, on the plug-in's thread; otherwise on the main loop, after `t`
    /// unscaled seconds.
    void Setup(Untyped callback, float t);
    const Untyped& ProxyCallback() const { return proxyCallback; }
    void DynamicInvoke(const Platform::NativeArgs& args) const;

private:
    Untyped proxyCallback;
    float time = -1;
};

/// The object that a plug-in holds and calls `OnCallback` on.
class NativeCallbackProxy : public Platform::NativeProxy {
public:
    static constexpr const char* ZOLIBSET_INTERFACE_CALLBACK = "com.zolibset.ZoActivity.IZoLibSetCallback";

    /// The first one makes a scene object, so it must be made on the main thread.
    NativeCallbackProxy(ZoAndroidCallback::Untyped callback, float time);

    void OnCallback(const Platform::NativeArgs& args = {}) const { proxyCallback.DynamicInvoke(args); }
    void Invoke(std::string_view method, const Platform::NativeArgs& args) override;

private:
    ZoAndroidCallback proxyCallback;
};

/// Makes the callback objects that are passed to plug-ins.
namespace ZoAndroidJavaCallback {

std::shared_ptr<NativeCallbackProxy> CreateProxy(ZoAndroidCallback::Untyped callback, float time);

/// `ProxyCallback(Callback<bool>{this, &Login::OnAnswer})`. The parameters are any row of bool, int, `NativeTexts` and
/// texts; an `optional<string>` tells null from empty. A call that does not fit them is an `ArgumentError`.
template <class... Args>
std::shared_ptr<NativeCallbackProxy> ProxyCallback(Delegate<void(Args...)> callback, float time = -1) {
    if (!callback) return CreateProxy(nullptr, time);
    const auto unpack = [callback]<size_t... index>(const Platform::NativeArgs& args, std::index_sequence<index...>) {
        if (args.size() != sizeof...(Args)) throw ArgumentError("The callback takes another number of arguments");
        callback(args[index].template As<std::remove_cvref_t<Args>>()...);
    };
    return CreateProxy([unpack](const Platform::NativeArgs& args) { unpack(args, std::index_sequence_for<Args...>()); },
                       time);
}

}  // namespace ZoAndroidJavaCallback
}  // namespace Modules::General
