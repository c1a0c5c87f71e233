#pragma once

#include "platform/native/native_value.h"

namespace Platform {

/// The phone's native classes: a table from class and member name to a stand-in. Safe on any thread.
/// An unknown name is a `KeyNotFoundError`.
class NativeClasses {
public:
    using Method = std::function<NativeValue(const NativeArgs&)>;

    /// The running game's table, which starts with the activity, reachability and utilities plug-ins.
    static NativeClasses& Get();

    NativeClasses();

    /// Adds a static method or replaces it; a static field is a method without arguments.
    void Define(const std::string& className, const std::string& member, Method method);
    void DefineVoid(const std::string& className, const std::string& member,
                    std::function<void(const NativeArgs&)> method);
    void DefineConstant(const std::string& className, const std::string& member, NativeValue value);

    void RequireClass(const std::string& className) const;
    NativeValue Call(const std::string& className, const std::string& member, const NativeArgs& args) const;

private:
    mutable std::mutex mutex;
    std::map<std::string, std::map<std::string, Method>> classes;
};

/// A handle to a native class, which must exist.
class NativeClass {
public:
    explicit NativeClass(std::string className) : name(std::move(className)) {
        NativeClasses::Get().RequireClass(name);
    }

    const std::string& Name() const { return name; }

    template <class Result = void>
    Result CallStatic(const std::string& method, const NativeArgs& args = {}) const {
        const NativeValue result = NativeClasses::Get().Call(name, method, args);
        if constexpr (!std::is_void_v<Result>) return result.As<Result>();
    }

    template <class Result>
    Result GetStatic(const std::string& field) const {
        return CallStatic<Result>(field);
    }

private:
    std::string name;
};

/// Keeps the calling thread attached to the native runtime while it lives. Only the outermost one detaches.
class ThreadAttachment {
public:
    ThreadAttachment();
    ThreadAttachment(const ThreadAttachment&) = delete;
    ~ThreadAttachment();

    static bool IsAttached();

private:
    bool wasAttached;
};

}  // namespace Platform
