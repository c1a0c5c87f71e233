#pragma once

#include "platform/native/native_classes.h"

namespace Platform {

inline constexpr const char* activityClass = "com.zolibset.ZoActivity.ZoActivity";
inline constexpr const char* reachabilityClass = "com.zolibset.ZoNetworkReachability.ZoNetworkReachability";
inline constexpr const char* utilitiesClass = "com.zolibset.Utilities.Utilities";
inline constexpr const char* buildVersionClass = "android.os.Build$VERSION";

/// The manifest entry with the launch splash's scaling mode, and the picture's place in the package.
inline constexpr const char* splashModeKey = "engine.splash-mode";
inline constexpr const char* splashFile = "/res/drawable/splash.svg";

/// Puts the stand-ins of the classes above into the table.
void DefinePlugins(NativeClasses& classes);

/// Calls a plug-in's callback object, if there is one.
void CallPluginCallback(const std::shared_ptr<NativeProxy>& callback, const NativeArgs& args = {});

}  // namespace Platform
