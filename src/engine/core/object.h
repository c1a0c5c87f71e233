#pragma once

#include <atomic>
#include <compare>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

namespace Engine {

class Object;

/// What outlives an object: whether it still exists, and its identity.
struct Life {
    std::atomic<Object*> object = nullptr;  ///< Null once the object is gone.
    std::uint64_t id = 0;                   ///< Rises in creation order.
};

/// Anything that can be referred to by a `Ref` or own a callback. A copy is a new identity.
class Object {
public:
    Object();
    Object(const Object&) : Object() {}
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    std::uint64_t InstanceId() const { return life->id; }
    const std::shared_ptr<Life>& GetLife() const { return life; }

    /// Names the object in log lines.
    virtual std::string Describe() const;

protected:
    /// From here on references test false and owned callbacks are dropped, though the memory may linger.
    void EndLife() { life->object = nullptr; }

private:
    std::shared_ptr<Life> life;
};

/// The type's name without its namespaces, for messages and resource names.
std::string TypeName(const std::type_info& type);
std::string QualifiedTypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T));
}

namespace Detail {

[[noreturn]] void ThrowNullReference(bool wasDestroyed);
[[noreturn]] void ThrowNotAnObject(const std::type_info& type);

/// `pointer` may be an interface, as long as the class behind it is an `Object`.
template <class T>
std::shared_ptr<Life> LifeOf(const T* pointer) {
    if (!pointer) return nullptr;
    if constexpr (std::is_convertible_v<const T*, const Object*>) {
        return static_cast<const Object*>(pointer)->GetLife();
    } else {
        const auto* object = dynamic_cast<const Object*>(pointer);
        if (!object) ThrowNotAnObject(typeid(*pointer));
        return object->GetLife();
    }
}

}  // namespace Detail

/// The part of a `Ref` that does not depend on its type: liveness and identity.
class RefBase {
public:
    explicit operator bool() const { return life && life->object; }

    /// True once the reference has been given an object, even one that is destroyed by now.
    bool WasSet() const { return life != nullptr; }
    std::uint64_t Id() const { return life ? life->id : 0; }
    Object* GetObjectBase() const { return life ? life->object.load() : nullptr; }
    const std::shared_ptr<Life>& GetLife() const { return life; }

    friend bool operator==(const RefBase& a, const RefBase& b) { return a.life == b.life; }
    friend bool operator==(const RefBase& a, std::nullptr_t) { return !a; }
    friend bool operator==(const RefBase& a, const Object* b) { return a.GetObjectBase() == b; }
    friend std::strong_ordering operator<=>(const RefBase& a, const RefBase& b) { return a.Id() <=> b.Id(); }

protected:
    RefBase() = default;
    explicit RefBase(std::shared_ptr<Life> life) : life(std::move(life)) {}

    std::shared_ptr<Life> life;
};

/// A checked reference: false once its object is destroyed, still itself as a map key, and it throws on use.
/// `T` may be an interface, and may be only declared where the reference is merely stored or passed on.
template <class T>
class Ref : public RefBase {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : RefBase(Detail::LifeOf(object)), pointer(object) {}

    template <class U>
    requires(!std::same_as<U, T> && std::convertible_to<U*, T*>) Ref(const Ref<U>& other)
        : RefBase(other.GetLife()), pointer(other.Get()) {}

    /// The object, or null when there is none any more. Do not keep the pointer.
    T* Get() const { return *this ? pointer : nullptr; }

    T* operator->() const {
        if (!*this) Detail::ThrowNullReference(WasSet());
        return pointer;
    }
    T& operator*() const { return *operator->(); }

    /// The same object as a `U`, or nothing when it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(GetObjectBase());
    }

private:
    T* pointer = nullptr;
};

/// The object whose life a callback, tween, task or load shares. Made from `this`, a `Ref` or a `shared_ptr`.
class Owner : public RefBase {
public:
    template <class T>
    Owner(const T* object) : Owner(Detail::LifeOf(object), Checked{}) {}
    template <class T>
    Owner(const std::shared_ptr<T>& object) : Owner(object.get()) {}
    Owner(const RefBase& reference) : Owner(reference.GetLife(), Checked{}) {}

private:
    struct Checked {};
    Owner(std::shared_ptr<Life> life, Checked);
};

}  // namespace Engine

template <class T>
struct std::hash<Engine::Ref<T>> {
    std::size_t operator()(const Engine::Ref<T>& reference) const { return reference.Id(); }
};
