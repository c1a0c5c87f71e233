/*
 * Answers the host's run call with no more than a journal entry, and asks Phone for a storage path
 * at each call, so no path is fixed when the table is filled.
 */
#include "platform/native/foundation_classes.h"

#include "platform/journal.h"
#include "platform/phone.h"

namespace Platform {

void DefineFoundationClasses(NativeClasses& classes) {
    classes.DefineVoid(appHostClass, "run", [](const NativeArgs&) { Journal::Get().Record("host", "run"); });
    classes.Define(storageServiceClass, "getInternalStoragePath",
                   [](const NativeArgs&) { return Phone::Get().DataFolder().string(); });
    classes.Define(storageServiceClass, "getCacheStoragePath",
                   [](const NativeArgs&) { return Phone::Get().CacheFolder().string(); });
}

}  // namespace Platform
