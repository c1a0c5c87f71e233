#pragma once

#include "platform/native/native_classes.h"

namespace Modules::General {

/// One plug-in class, looked up when it is first used.
class PluginClass {
public:
    void RegisterClassName(std::string name);
    const Platform::NativeClass& Instance(const std::type_info& namesake);
    Platform::NativeValue Call(const std::type_info& namesake, const std::string& methodName,
                               const Platform::NativeArgs& args);

private:
    std::mutex mutex;
    std::string className;
    std::optional<Platform::NativeClass> instance;
};

/// Static calls on the plug-in class "com.zolibset.N.N", where N is the name of `T`. Safe on any thread.
template <class T>
class ZoAndroidJavaSingletone {
public:
    static const Platform::NativeClass& Instance() { return Slot<State>().Instance(typeid(T)); }

    /// Gives the class another name than `T`'s; too late after its first use.
    static void RegisterClassName(std::string name) { Slot<State>().RegisterClassName(std::move(name)); }

    template <class R = void>
    static R CallStatic(const std::string& methodName, const Platform::NativeArgs& args = {}) {
        const Platform::NativeValue result = Slot<State>().Call(typeid(T), methodName, args);
        if constexpr (!std::is_void_v<R>) return result.As<R>();
    }

private:
    struct State : PluginClass {};
};

/// Only names its plug-in class.
class Utilities {};

}  // namespace Modules::General
