#pragma once

#include "framework/persistence/stored_json.h"
#include "platform/native/native_value.h"

/// Objects that implement a Java callback interface. They run on the thread that calls them.
namespace Modules::Arbel::InteropServices::AndroidJni {

// clang-format off
template <class... Args> inline constexpr const char* defaultInterface = "org.arbel.foundation.callbacks.EngineVoidCallback";
template <> inline constexpr const char* defaultInterface<bool> = "org.arbel.foundation.callbacks.EngineBooleanCallback";
template <> inline constexpr const char* defaultInterface<std::int32_t> = "org.arbel.foundation.callbacks.EngineInt32Callback";
template <> inline constexpr const char* defaultInterface<const std::string&> = "org.arbel.foundation.callbacks.EngineStringCallback";
// clang-format on

/// A proxy of an interface whose one method takes one argument or none.
template <class... Args>
class ShapedWrapperBase : public Platform::NativeProxy {
public:
    explicit ShapedWrapperBase(std::string interfaceName = defaultInterface<Args...>)
        : NativeProxy(std::move(interfaceName)) {}

    virtual void onComplete(Args... value) = 0;

    void Invoke(std::string_view method, const Platform::NativeArgs& args) final {
        if (method != "onComplete" || args.size() != sizeof...(Args)) {
            throw ArgumentError(fmt::format("{} has no such method '{}'", InterfaceName(), method));
        }
        onComplete(args.front().template As<std::remove_cvref_t<Args>>()...);
    }
};

template <class... Args>
class ShapedWrapper : public ShapedWrapperBase<Args...> {
public:
    explicit ShapedWrapper(Callback<Args...> callback) : callback(std::move(callback)) {}
    ShapedWrapper(std::string interfaceName, Callback<Args...> callback)
        : ShapedWrapperBase<Args...>(std::move(interfaceName)), callback(std::move(callback)) {}

    void onComplete(Args... value) override { callback(value...); }

private:
    Callback<Args...> callback;
};

using BooleanCallbackWrapperBase = ShapedWrapperBase<bool>;
using BooleanCallbackWrapper = ShapedWrapper<bool>;

using Int32CallbackWrapperBase = ShapedWrapperBase<std::int32_t>;
using Int32CallbackWrapper = ShapedWrapper<std::int32_t>;

using StringCallbackWrapperBase = ShapedWrapperBase<const std::string&>;
using StringCallbackWrapper = ShapedWrapper<const std::string&>;

using VoidCallbackWrapperBase = ShapedWrapperBase<>;
using VoidCallbackWrapper = ShapedWrapper<>;

template <class T>
class JsonCallbackWrapper : public StringCallbackWrapperBase {
public:
    explicit JsonCallbackWrapper(Callback<const T&> callback)
        : StringCallbackWrapperBase("org.arbel.foundation.callbacks.EngineJsonCallback"),
          callback(std::move(callback)) {}

    void onComplete(const std::string& text) override {
        if (callback) callback(General::StoredJson::Read<T>(text));
    }

private:
    Callback<const T&> callback;
};

}  // namespace Modules::Arbel::InteropServices::AndroidJni
