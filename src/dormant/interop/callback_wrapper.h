#pragma once

#include "framework/ioc/disposable.h"

namespace Modules::Arbel::InteropServices::PInvoke {

/// A transient wrapper delivers one callback; any other delivers them until it is disposed.
enum class CallbackWrapperOptions { None = 0, Transient = 1, Default = 1 };

/// A callback that native code knows by a handle, which keeps it alive. Made by `make_shared`; safe on any thread.
class CallbackWrapper : public IDisposable, public std::enable_shared_from_this<CallbackWrapper> {
public:
    explicit CallbackWrapper(CallbackWrapperOptions options) : options(options) {}

    CallbackWrapperOptions Options() const { return options; }
    bool IsTransient() const { return options == CallbackWrapperOptions::Transient; }

    std::intptr_t ToIntPtr();
    void Dispose() override;

    /// Frees the handle, unless it is that of a lasting `T`.
    template <class T>
    static std::shared_ptr<T> FromIntPtr(std::intptr_t ptr) {
        const auto isWanted = [](const CallbackWrapper& found) { return dynamic_cast<const T*>(&found) != nullptr; };
        return std::dynamic_pointer_cast<T>(Take(ptr, isWanted));
    }

private:
    static std::shared_ptr<CallbackWrapper> Take(std::intptr_t ptr, bool (*isWanted)(const CallbackWrapper&));

    CallbackWrapperOptions options;
    std::intptr_t handle = 0;
};

}  // namespace Modules::Arbel::InteropServices::PInvoke
