#pragma once

#include "framework/logging/custom_debug.h"

namespace Modules::General {

class ISingletonBehaviour {
public:
    virtual ~ISingletonBehaviour() = default;
    virtual bool IsSingletonObject() const = 0;
};

/// The bookkeeping of `EngineSingleton` that does not depend on the type.
class EngineSingletonBase {
public:
    static constexpr const char* autocreateRooName = "AutoSingletons";

protected:
    explicit EngineSingletonBase(const std::type_info& type) : typeT(TypeName(type)) {}

    Ref<Component> Get(bool autoCreate, Ref<Component> (*add)(SceneObject&));
    void Awake(const Ref<Component>& instance);
    void Release();
    Ref<Transform> Root();

    Ref<Component> instanceT;

private:
    std::string typeT;
    int globalInstanceCount = 0;
    bool destroySingletonCalled = false;
    Ref<Transform> autoCreateRoot;
};

/// Knows the one instance of a component type.
template <class T>
class EngineSingleton : public EngineSingletonBase {
public:
    EngineSingleton() : EngineSingletonBase(typeid(T)) {}

    static Ref<T> GetSingleton(bool autoCreate) {
        const auto add = [](SceneObject& object) -> Ref<Component> { return object.AddComponent<T>(); };
        return Slot<EngineSingleton>().Get(autoCreate, add).template As<T>();
    }
    static bool HasFoundInstance() { return bool(Slot<EngineSingleton>().instanceT); }
    static void InternalAwake(const Ref<Component>& instance) { Slot<EngineSingleton>().Awake(instance); }
    static void InternalDestroy() { Slot<EngineSingleton>().Release(); }
    static Ref<Transform> AutocreateRoot() { return Slot<EngineSingleton>().Root(); }
};

/// A component of which one is wanted. Overrides of `OnCreated` and `OnDestroyed` call these.
template <class T>
class SingletonBehaviour : public Behaviour, public ISingletonBehaviour {
public:
    /// Makes one when there is none, unless the last one has been destroyed.
    static Ref<T> Instance() { return EngineSingleton<T>::GetSingleton(true); }
    static Ref<T> InstanceIfExist() { return EngineSingleton<T>::GetSingleton(false); }
    static bool HasFoundInstance() { return EngineSingleton<T>::HasFoundInstance(); }

    bool IsSingletonObject() const override { return true; }

protected:
    void OnCreated() override {
        if (IsSingletonObject()) EngineSingleton<T>::InternalAwake(this);
    }
    void OnDestroyed() override {
        if (IsSingletonObject()) EngineSingleton<T>::InternalDestroy();
    }

    AUTHORED_FIELDS(SingletonBehaviour, Behaviour);
};

}  // namespace Modules::General
