#pragma once

#include <variant>

#include "engine/engine.h"

namespace Platform {

class NativeProxy;

using NativeTexts = std::vector<std::optional<std::string>>;

/// An argument or a result of a native call: null, a boolean, an integer, a text, texts, or a callback object.
class NativeValue {
public:
    NativeValue() = default;
    NativeValue(std::nullptr_t) {}
    NativeValue(bool flag) : value(flag) {}
    NativeValue(std::int32_t number) : value(number) {}
    NativeValue(std::int64_t number) : value(number) {}
    NativeValue(const char* text) : value(std::string(text)) {}
    NativeValue(std::string text) : value(std::move(text)) {}
    NativeValue(const std::optional<std::string>& text) : NativeValue(text ? NativeValue(*text) : NativeValue()) {}
    NativeValue(NativeTexts texts) : value(std::move(texts)) {}
    template <class Proxy>
    NativeValue(std::shared_ptr<Proxy> proxy) {
        if (proxy) value = std::shared_ptr<NativeProxy>(std::move(proxy));
    }

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }

    /// Null gives an empty `T`, unless that is a number or a boolean. Any other mismatch is an `ArgumentError`.
    template <class T>
    T As() const {
        if constexpr (std::same_as<T, std::optional<std::string>>) {
            return IsNull() ? T() : As<std::string>();
        } else {
            if (const T* held = std::get_if<T>(&value)) return *held;
            if (IsNull() && !std::is_arithmetic_v<T>) return T();
            throw ArgumentError("The native value is no " + TypeName<T>());
        }
    }

    /// Null for null.
    std::shared_ptr<NativeProxy> AsProxy() const { return As<std::shared_ptr<NativeProxy>>(); }

private:
    std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, NativeTexts,
                 std::shared_ptr<NativeProxy>>
        value;
};

using NativeArgs = std::vector<NativeValue>;

/// An object of the game that implements a native interface. It lives as long as the native side holds it.
class NativeProxy {
public:
    explicit NativeProxy(std::string interfaceName) : interfaceName(std::move(interfaceName)) {}
    virtual ~NativeProxy() = default;

    const std::string& InterfaceName() const { return interfaceName; }
    virtual void Invoke(std::string_view method, const NativeArgs& args) = 0;

private:
    std::string interfaceName;
};

}  // namespace Platform
