#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/object.h"

namespace Engine {

/// The part of a `Delegate` that does not depend on its signature: its owner and its identity.
class DelegateBase {
public:
    /// False when it is empty or its owner has died.
    explicit operator bool() const { return function && life->object; }
    bool IsOwnedBy(const Owner& owner) const { return life == owner.GetLife(); }
    Object* GetOwner() const { return life ? life->object.load() : nullptr; }

    /// Equal when both call the same method of the same object, or one is a copy of the other.
    friend bool operator==(const DelegateBase& a, const DelegateBase& b) {
        if (a.life != b.life || a.method != b.method) return false;
        return a.method != MethodBits{} || a.function == b.function;
    }

protected:
    using MethodBits = std::array<std::uintptr_t, 2>;

    std::shared_ptr<Life> life;
    std::shared_ptr<void> function;
    MethodBits method{};
};

template <class Signature>
class Delegate;

/// A function with an owner: `{this, &Hatch::Open}` or `{this, [this] { ... }}`.
/// Calling one that is empty, or whose owner has died, does nothing and gives a default result.
template <class Result, class... Args>
class Delegate<Result(Args...)> : public DelegateBase {
public:
    Delegate() = default;
    Delegate(std::nullptr_t) {}

    template <class Function>
    requires(!std::is_member_function_pointer_v<Function> && std::is_invocable_v<Function&, Args...>)
        Delegate(const Owner& owner, Function body) {
        life = owner.GetLife();
        Store(std::move(body));
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(T* object, Method member) {
        static_assert(sizeof member == sizeof method);
        life = Owner(object).GetLife();
        std::memcpy(method.data(), &member, sizeof member);
        Store([object, member](Args... args) { return (object->*member)(std::forward<Args>(args)...); });
    }

    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method> Delegate(const Ref<T>& object, Method member)
        : Delegate(&*object, member) {}

    Result operator()(Args... args) const {
        if (!*this) return Result();
        const std::shared_ptr<void> running = function;  // The call may replace or destroy this delegate.
        return invoke(running.get(), std::forward<Args>(args)...);
    }

private:
    template <class Function>
    void Store(Function body) {
        function = std::shared_ptr<void>(new Function(std::move(body)));
        invoke = [](void* stored, Args... args) -> Result {
            return static_cast<Result>((*static_cast<Function*>(stored))(std::forward<Args>(args)...));
        };
    }

    Result (*invoke)(void*, Args...) = nullptr;
};

template <class... Args>
using Callback = Delegate<void(Args...)>;

}  // namespace Engine
