#pragma once

#include "platform/native/native_classes.h"

namespace Platform {

inline constexpr const char* appHostClass = "org.arbel.foundation.apphost.AppHost";
inline constexpr const char* storageServiceClass = "org.arbel.foundation.storage.StorageService";

/// Puts the stand-ins of the two classes into the table. A test makes one fail by defining its method anew.
void DefineFoundationClasses(NativeClasses& classes);

}  // namespace Platform
