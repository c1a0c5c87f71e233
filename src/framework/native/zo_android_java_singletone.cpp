/*
 * Looks a plug-in class up once and makes static calls on it, inside the dispatcher's thread
 * check. The mutex guards the name and the cached class, and is released before the plug-in's
 * method runs.
 */
#include "framework/native/zo_android_java_singletone.h"

#include "framework/native/thread_dispatcher.h"

namespace Modules::General {

void PluginClass::RegisterClassName(std::string name) {
    const std::lock_guard lock(mutex);
    className = std::move(name);
}

const Platform::NativeClass& PluginClass::Instance(const std::type_info& namesake) {
    const std::lock_guard lock(mutex);
    if (instance) return *instance;
    ThreadDispatcher::CheckThreadAttach([&] {
        // A name registered earlier wins. Without one, `Utilities` gives
        // "com.zolibset.Utilities.Utilities".
        if (className.empty()) className = TypeName(namesake);
        instance.emplace(fmt::format("com.zolibset.{0}.{1}", className, className));
    });
    return *instance;
}

Platform::NativeValue PluginClass::Call(const std::type_info& namesake, const std::string& methodName,
                                        const Platform::NativeArgs& args) {
    Platform::NativeValue result;
    ThreadDispatcher::CheckThreadAttach(
        [&] { result = Platform::NativeClasses::Get().Call(Instance(namesake).Name(), methodName, args); });
    return result;
}

}  // namespace Modules::General
