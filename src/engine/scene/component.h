#pragma once

#include <cstdint>
#include <vector>

#include "engine/assets/authored.h"

namespace Engine {

class Component;
class SceneObject;
class Transform;

/// What objects and components both offer. Searches go by base class or interface, always include the object itself,
/// run depth-first, and pass over switched-off objects unless asked.
class SceneEntity : public Object {
public:
    Ref<SceneObject> GetObject() const;
    Ref<Transform> GetTransform() const;

    // clang-format off
    template <class T> Ref<T> GetComponent() const { return First<T>(Reach::Self, false); }
    template <class T> Ref<T> GetComponentInChildren(bool includeInactive = false) const { return First<T>(Reach::Down, includeInactive); }
    template <class T> Ref<T> GetComponentInParent(bool includeInactive = false) const { return First<T>(Reach::Up, includeInactive); }
    template <class T> std::vector<Ref<T>> GetComponents() const { return All<T>(Reach::Self, false); }
    template <class T> std::vector<Ref<T>> GetComponentsInChildren(bool includeInactive = false) const { return All<T>(Reach::Down, includeInactive); }
    template <class T> std::vector<Ref<T>> GetComponentsInParent(bool includeInactive = false) const { return All<T>(Reach::Up, includeInactive); }
    // clang-format on

    /// How many searches for components have been made in this process: a step of a scene that does not change should
    /// need none.
    static std::uint64_t SearchCount();

protected:
    SceneObject* sceneObject = nullptr;

private:
    enum class Reach { Self, Down, Up };

    std::vector<Component*> Search(Reach reach, bool includeInactive, Reader::Accepts accepts, bool firstOnly) const;

    template <class T>
    Ref<T> First(Reach reach, bool includeInactive) const;
    template <class T>
    std::vector<Ref<T>> All(Reach reach, bool includeInactive) const;
};

/// One aspect of a scene object. Its hooks never run in a template, nor from its destructor.
class Component : public SceneEntity {
public:
    /// The order of the engine's own components: they are ready before the game's hooks run.
    static constexpr int engineOrder = -1000;

    const std::string& Name() const;
    std::string Describe() const override;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True between `OnActivated` and `OnDeactivated`.
    bool IsActiveAndEnabled() const { return isActivated; }

    /// Components with a lower order get each hook earlier.
    virtual int ExecutionOrder() const { return 0; }

    /// Runs the method that an animation event or a delayed call names. False for a name it does not know.
    virtual bool CallMethod(std::string_view) { return false; }
    /// Runs after an animator has written authored fields.
    virtual void OnFieldsAnimated() {}

protected:
    /// Once, when the object is first active, even if this component is disabled.
    virtual void OnCreated() {}
    virtual void OnActivated() {}
    virtual void OnDeactivated() {}
    /// Only if `OnCreated` has run.
    virtual void OnDestroyed() {}
    /// The object, or one of its ancestors, has a new parent.
    virtual void OnParentChanged() {}

private:
    friend class Scene;
    friend class SceneObject;
    friend class Transform;

    /// Runs the hooks that are due for the present activity.
    void SyncHooks();
    void RunDestroyedHook();
    /// For the frame loop's bookkeeping: runs before the hooks, whether or not any is due.
    virtual void BeforeHooks(bool /*isObjectActive*/) {}

    bool enabled = true;
    bool isCreated = false;
    bool isActivated = false;
    bool isDying = false;

    AUTHORED_FIELDS(Component, void, enabled);
};

template <class T>
std::vector<Ref<T>> CastAll(const std::vector<Component*>& components) {
    std::vector<Ref<T>> result;
    for (Component* component : components) result.emplace_back(dynamic_cast<T*>(component));
    return result;
}

template <class T>
Ref<T> SceneEntity::First(Reach reach, bool includeInactive) const {
    const std::vector<Component*> found = Search(reach, includeInactive, Detail::Accepts<T>, true);
    return found.empty() ? nullptr : dynamic_cast<T*>(found.front());
}

template <class T>
std::vector<Ref<T>> SceneEntity::All(Reach reach, bool includeInactive) const {
    return CastAll<T>(Search(reach, includeInactive, Detail::Accepts<T>, false));
}

}  // namespace Engine
