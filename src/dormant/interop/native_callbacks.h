#pragma once

#include "dormant/interop/callback_wrapper.h"
#include "framework/persistence/stored_json.h"

/// Callbacks for native code that takes a function and a context. They run on the thread that calls them.
namespace Modules::Arbel::InteropServices::PInvoke {

/// What native code is handed: it calls `callback(ptr, ...)`.
template <class... Args>
struct CallbackRecord {
    using Function = void (*)(std::intptr_t, Args...);

    CallbackRecord(std::intptr_t ptr, Function callback) : ptr(ptr), callback(callback) {}

    template <std::derived_from<CallbackWrapper> Wrapper>
    CallbackRecord(const std::shared_ptr<Wrapper>& wrapper)
        : CallbackRecord(wrapper ? wrapper->GetCallback() : throw ArgumentNullError("wrapper")) {}

    static CallbackRecord ForStaticMethod(Function staticMethod) { return {0, staticMethod}; }

    std::intptr_t ptr;
    Function callback;
};

template <class... Args>
class ShapedWrapperBase : public CallbackWrapper {
public:
    using CallbackWrapper::CallbackWrapper;

    static void Invoke(std::intptr_t ptr, Args... value) {
        if (const auto wrapper = FromIntPtr<ShapedWrapperBase>(ptr)) wrapper->OnInvoke(value...);
    }

    CallbackRecord<Args...> GetCallback() { return {ToIntPtr(), Invoke}; }

protected:
    virtual void OnInvoke(Args... value) = 0;
};

template <class... Args>
class ShapedWrapper : public ShapedWrapperBase<Args...> {
public:
    explicit ShapedWrapper(Callback<Args...> callback, CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : ShapedWrapperBase<Args...>(options), callback(std::move(callback)) {}

private:
    void OnInvoke(Args... value) override { callback(value...); }

    Callback<Args...> callback;
};

using BooleanCallback = CallbackRecord<bool>;
using BooleanCallbackWrapperBase = ShapedWrapperBase<bool>;
using BooleanCallbackWrapper = ShapedWrapper<bool>;

using Int32Callback = CallbackRecord<std::int32_t>;
using Int32CallbackWrapperBase = ShapedWrapperBase<std::int32_t>;
using Int32CallbackWrapper = ShapedWrapper<std::int32_t>;

using StringCallback = CallbackRecord<const std::string&>;
using StringCallbackWrapperBase = ShapedWrapperBase<const std::string&>;
using StringCallbackWrapper = ShapedWrapper<const std::string&>;

using VoidCallback = CallbackRecord<>;
using VoidCallbackWrapperBase = ShapedWrapperBase<>;
using VoidCallbackWrapper = ShapedWrapper<>;

template <class T>
class JsonCallbackWrapper : public StringCallbackWrapperBase {
public:
    explicit JsonCallbackWrapper(Callback<const T&> callback,
                                 CallbackWrapperOptions options = CallbackWrapperOptions::Default)
        : StringCallbackWrapperBase(options), callback(std::move(callback)) {}

private:
    void OnInvoke(const std::string& text) override {
        if (callback) callback(General::StoredJson::Read<T>(text));
    }

    Callback<const T&> callback;
};

}  // namespace Modules::Arbel::InteropServices::PInvoke
