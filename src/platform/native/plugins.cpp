/*
 * Supplies the activity, reachability, utilities and build-version classes, mostly as constants,
 * journal entries or values read from Phone. Calls in the other direction start from runtime and
 * phone events: Listeners subscribes to them and passes each on to the callback object that the
 * game registered. All callbacks go through CallPluginCallback, which the games service and the
 * popup use too.
 */
#include "platform/native/plugins.h"

#include "platform/journal.h"
#include "platform/native/system_popup.h"
#include "platform/phone.h"

namespace Platform {
namespace {

/// The callback objects that the plug-ins hold. A later registration replaces the earlier one.
struct Listeners : Object {
    Listeners() {
        // The event tells whether the game is hidden and the callback expects whether it is
        // visible, so the flag is turned round: hidden gives false. Both handlers read their field
        // when the event comes, so registering another callback needs no new subscription.
        Runtime::Current().BackgroundChanged.Add(
            this, [this](bool isHidden) { CallPluginCallback(visibility, {!isHidden}); });
        // The status travels as an int, one of the types that NativeValue holds, in the same form
        // as ZoNetworkReachabilityNetworkStatus returns it.
        Phone::Get().ReachabilityChanged.Add(
            this, [this](NetworkReachability status) { CallPluginCallback(reachability, {static_cast<int>(status)}); });
    }

    std::shared_ptr<NativeProxy> visibility;
    std::shared_ptr<NativeProxy> reachability;
};

void ShowPopup(const NativeArgs& args) {
    // The arguments are title, message, cancelable, the labels, three callbacks at 4 to 6, and the
    // bold flag at 7. Changing the number of buttons would move the flag.
    constexpr size_t firstCallback = 4;
    SystemPopup popup{args.at(0).As<std::string>(), args.at(1).As<std::string>(), args.at(2).As<bool>()};
    const NativeTexts labels = args.at(3).As<NativeTexts>();
    // Three labels are required, as at() throws on a shorter list. A button that is not wanted has
    // a null label instead, which becomes an empty optional.
    for (size_t i = 0; i < popup.buttons.size(); ++i)
        popup.buttons[i] = {labels.at(i), args.at(firstCallback + i).AsProxy()};
    popup.isBoldAcceptButton = args.at(7).As<bool>();
    Journal::Get().Record("activity", "popup", {{"title", popup.title}, {"message", popup.message}});
    // The dialog is built from posted work, not inside the native call. The copy keeps its texts
    // and callbacks alive until then.
    Runtime::Current().Post({AppLifetime(), [popup] { popup.Show(); }});
}

/// The game is always up to date, and was never started through a referrer.
void DefineActivity(NativeClasses& classes) {
    classes.DefineVoid(activityClass, "ZoActivitySetCallbackChangeVisibleState",
                       [](const NativeArgs& args) { Slot<Listeners>().visibility = args.at(0).AsProxy(); });
    classes.DefineVoid(activityClass, "ZoActivityShowPopup", ShowPopup);
    classes.DefineVoid(activityClass, "ZoActivityShowToast", [](const NativeArgs& args) {
        Journal::Get().Record("activity", "toast", {{"text", args.at(0).As<std::string>()}});
    });
    classes.DefineVoid(activityClass, "ZoActivitySetDebugEnable", [](const NativeArgs& args) {
        Journal::Get().Record("activity", "debug", {{"enabled", args.at(0).As<bool>()}});
    });
    classes.DefineVoid(activityClass, "ZoActivityProcessReferrer",
                       [](const NativeArgs&) { Journal::Get().Record("activity", "process_referrer"); });
    for (const char* question : {"ZoActivityIsNeedToUpdate", "ZoActivityGetIsReferrerInfoValid"}) {
        classes.DefineConstant(activityClass, question, false);
    }
    for (const char* text :
         {"ZoActivityGetReferrerScheme", "ZoActivityGetReferrerInfo", "ZoActivityGetReferrerString"}) {
        classes.DefineConstant(activityClass, text, "");
    }
}

void DefineReachability(NativeClasses& classes) {
    classes.DefineVoid(reachabilityClass, "ZoNetworkReachabilityInit",
                       [](const NativeArgs& args) { Slot<Listeners>().reachability = args.at(0).AsProxy(); });
    // Asks the phone anew at each call, so the answer is current even if no callback was ever
    // registered.
    classes.Define(reachabilityClass, "ZoNetworkReachabilityNetworkStatus",
                   [](const NativeArgs&) { return static_cast<int>(Phone::Get().Reachability()); });
}

void DefineUtilities(NativeClasses& classes) {
    classes.Define(utilitiesClass, "UtilitiesGetMetaDataInt", [](const NativeArgs& args) {
        constexpr int centredSplash = 0;
        const std::string key = args.at(0).As<std::string>();
        // One manifest entry is known. Any other key throws, so a caller that asks for an optional
        // entry has to catch this.
        if (key != splashModeKey) throw KeyNotFoundError("The manifest has no entry " + key);
        return centredSplash;
    });
    classes.DefineConstant(utilitiesClass, "UtilitiesGetAmazonAdvertisingId", "7b1e40c9-52d6-4f83-a6e0-19c3d58b27f4");
}

}  // namespace

void DefinePlugins(NativeClasses& classes) {
    DefineActivity(classes);
    DefineReachability(classes);
    DefineUtilities(classes);
    classes.DefineConstant(buildVersionClass, "RELEASE", "13");
    // Read from Phone at each call, unlike the release text above, which is fixed when the table
    // is filled.
    classes.Define(buildVersionClass, "SDK_INT", [](const NativeArgs&) { return Phone::Get().ApiLevel(); });
}

// Null is accepted, so callers can pass a field that was never registered. The parameter may refer
// to such a field, and the local copy keeps the object alive if Invoke overwrites it.
void CallPluginCallback(const std::shared_ptr<NativeProxy>& callback, const NativeArgs& args) {
    const std::shared_ptr<NativeProxy> held = callback;  // The call may replace the registration.
    if (held) held->Invoke("OnCallback", args);
}

}  // namespace Platform
