/*
 * Carries a plug-in's call back into the game. The proxy checks the method name, then hands the
 * arguments to a wrapper that runs the callback on the spot or posts it to the scheduler,
 * depending on the delay given at creation. Posted calls share one scene object, which the first
 * proxy makes in its constructor.
 */
#include "framework/native/zo_android_java_callback.h"

#include "framework/native/thread_dispatcher.h"
#include "framework/scheduler/scheduler.h"

namespace Modules::General {
namespace {

struct State {
    Ref<SceneObject> dummyObject;  ///< The scheduler's key for all posted callbacks.
};

}  // namespace

void ZoAndroidCallback::Setup(Untyped callback, float t) {
    proxyCallback = std::move(callback);
    time = t;
}

void ZoAndroidCallback::DynamicInvoke(const Platform::NativeArgs& args) const {
    // A proxy made for a null delegate can still be called, and does nothing.
    if (!proxyCallback) return;
    if (time < 0) return proxyCallback(args);
    // Holds its own callback and arguments, as the wrapper may be gone when the scheduler runs
    // this. A time of 0 is posted too.
    const Callback<> deliver{AppLifetime(), [callback = proxyCallback, args] { callback(args); }};
    Scheduler::Instance()->CallMethodWithDelay(Slot<State>().dummyObject, deliver, time, true);
}

NativeCallbackProxy::NativeCallbackProxy(ZoAndroidCallback::Untyped callback, float time)
    : NativeProxy(ZOLIBSET_INTERFACE_CALLBACK) {
    proxyCallback.Setup(std::move(callback), time);
    Ref<SceneObject>& dummyObject = Slot<State>().dummyObject;
    if (!dummyObject) dummyObject = SceneObject::Create("AndroidCallbacksDummy");
}

void NativeCallbackProxy::Invoke(std::string_view method, const Platform::NativeArgs& args) {
    if (method != "OnCallback") throw KeyNotFoundError(fmt::format("{} has no method {}", InterfaceName(), method));
    OnCallback(args);
}

std::shared_ptr<NativeCallbackProxy> ZoAndroidJavaCallback::CreateProxy(ZoAndroidCallback::Untyped callback,
                                                                        float time) {
    std::shared_ptr<NativeCallbackProxy> proxy;
    ThreadDispatcher::CheckThreadAttach(
        [&] { proxy = std::make_shared<NativeCallbackProxy>(std::move(callback), time); });
    return proxy;
}

}  // namespace Modules::General
