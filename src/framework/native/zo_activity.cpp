/*
 * Wraps the static methods of the activity plug-in as typed calls. Most calls pass straight
 * through. Changes of visibility come back the other way: the first handler added to the event
 * registers a native callback, which raises the event through `InvokeOnChangeVisibleState`. Popups
 * need their buttons sorted into fixed places first.
 */
#include "framework/native/zo_activity.h"

#include "framework/logging/custom_debug.h"
#include "framework/native/zo_android_java_callback.h"
#include "framework/native/zo_android_java_singletone.h"
#include "framework/scheduler/scheduler.h"

namespace Modules::General {
namespace {

using Plugin = ZoAndroidJavaSingletone<ZoActivity>;
using ZoAndroidJavaCallback::ProxyCallback;

// The methods are found by these texts at run time, so the compiler does not notice a name that
// differs from the plug-in's.
constexpr const char* METHOD_IS_NEED_TO_UPDATE = "ZoActivityIsNeedToUpdate";
constexpr const char* METHOD_CALLBACK_CHANGE_VISIBLE_STATE = "ZoActivitySetCallbackChangeVisibleState";
constexpr const char* METHOD_DEBUG_ENABLE = "ZoActivitySetDebugEnable";
constexpr const char* METHOD_SHOW_TOAST = "ZoActivityShowToast";
constexpr const char* METHOD_SHOW_POPUP = "ZoActivityShowPopup";
constexpr const char* METHOD_IS_REFERRER_INFO_VALID = "ZoActivityGetIsReferrerInfoValid";
constexpr const char* METHOD_GET_REFERRER_SCHEME = "ZoActivityGetReferrerScheme";
constexpr const char* METHOD_GET_REFERRER_INFO = "ZoActivityGetReferrerInfo";
constexpr const char* METHOD_GET_REFERRER_STRING = "ZoActivityGetReferrerString";
constexpr const char* METHOD_PROCESS_REFERRER = "ZoActivityProcessReferrer";

void RegisterVisibilityCallback() {
    const Callback<bool> callback{AppLifetime(), ZoActivity::InvokeOnChangeVisibleState};
    Plugin::CallStatic(METHOD_CALLBACK_CHANGE_VISIBLE_STATE, {ProxyCallback(callback)});
}

struct State {
    // The event runs this under its lock when a handler is added to none, so it runs again if all
    // handlers were removed in between.
    SharedEvent<bool> callbackChangeVisibleState{RegisterVisibilityCallback};
};

}  // namespace

SharedEvent<bool>& ZoActivity::OnChangeVisibleState() {
    return Slot<State>().callbackChangeVisibleState;
}

void ZoActivity::InvokeOnChangeVisibleState(bool isVisible) {
    if (!OnChangeVisibleState().HasHandlers()) return;
    // Hiding is raised at once, on the calling thread. Showing goes through the scheduler with a
    // delay of 0, so handlers may get the two on different threads.
    if (!isVisible) return OnChangeVisibleState().Raise(false);
    const auto scheduler = Scheduler::Instance();
    scheduler->CallMethodWithDelay(scheduler.GetObjectBase(),
                                   {AppLifetime(), [] { OnChangeVisibleState().Raise(true); }}, 0);
}

bool ZoActivity::IsNeedUpdate() {
    return Plugin::CallStatic<bool>(METHOD_IS_NEED_TO_UPDATE);
}

void ZoActivity::SetDebugEnable(bool value) {
    Plugin::CallStatic(METHOD_DEBUG_ENABLE, {value});
}

void ZoActivity::ShowToast(const std::string& text) {
    Plugin::CallStatic(METHOD_SHOW_TOAST, {text});
}

void ZoActivity::ShowPopup(const std::string& title, const std::string& message, bool isCancelable,
                           const std::vector<ZoAndroidButtonOnPopup>& buttons, bool isBoldAcceptButton) {
    CustomDebug::Log("ShowPopup " + title + ": " + message);
    std::array<Platform::NativeValue, 3> callbacks;
    // Sized like `callbacks`, so the one index check below covers both.
    Platform::NativeTexts labels(callbacks.size());
    for (const ZoAndroidButtonOnPopup& button : buttons) {
        const auto index = static_cast<size_t>(button.index);
        // The unsigned cast turns a negative index into a huge one, so this skips whatever is
        // outside 0 to 2. Of two buttons with the same index the later one wins, and a place
        // without a button keeps its empty label and default callback.
        if (index >= labels.size()) continue;
        labels[index] = button.label;
        callbacks[index] = ProxyCallback(button.clickCallback);
    }
    // The order is the plug-in's parameter order: the labels go as one list, the callbacks as
    // three separate arguments.
    Plugin::CallStatic(METHOD_SHOW_POPUP, {title, message, isCancelable, labels, callbacks[0], callbacks[1],
                                           callbacks[2], isBoldAcceptButton});
}

// This and the referrer calls below ask the plug-in each time; no answer is kept here.
bool ZoActivity::IsReferrerInfoValid() {
    return Plugin::CallStatic<bool>(METHOD_IS_REFERRER_INFO_VALID);
}

std::string ZoActivity::ReferrerScheme() {
    return Plugin::CallStatic<std::string>(METHOD_GET_REFERRER_SCHEME);
}

std::string ZoActivity::ReferrerInfo() {
    return Plugin::CallStatic<std::string>(METHOD_GET_REFERRER_INFO);
}

std::string ZoActivity::ReferrerString() {
    return Plugin::CallStatic<std::string>(METHOD_GET_REFERRER_STRING);
}

void ZoActivity::ProcessReferrer() {
    Plugin::CallStatic(METHOD_PROCESS_REFERRER);
}

}  // namespace Modules::General
