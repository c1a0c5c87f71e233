#pragma once

#include <array>
#include <map>
#include <unordered_map>

#include "engine/core/runtime.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// The world pose of a new copy.
struct Pose {
    Vector3 position{0};
    Quaternion rotation;
};

/// Owns every object and component. Game code uses the free functions below it.
class Scene : public Object {
public:
    Scene();
    ~Scene() override;

    /// An object whose activity has not been worked out yet, so that no hook runs.
    SceneObject& CreateRaw(std::string name, bool hasRect, Transform* parent, bool isTemplate);
    /// Works out the activity of a subtree anew, and runs the hooks that are due.
    static void RefreshActivity(SceneObject& root);

    /// Copies the whole object of `original`, and gives the copy of `original` itself, or null if its hooks destroyed
    /// it.
    Object* Copy(const RefBase& original, const Ref<Transform>& parent, const Pose* pose);
    void DestroyLater(const RefBase& target, float delay);
    void DestroyNow(const RefBase& target);

    /// In creation order; never templates. Kept until the scene next changes, as callers ask each frame.
    std::vector<Component*> FindComponents(Reader::Accepts accepts, bool includeInactive) const;
    /// The first active object whose path is, or ends with, `path`.
    Ref<SceneObject> FindObject(std::string_view path) const;
    std::vector<Ref<SceneObject>> Roots() const;
    int ObjectCount() const;
    /// Moves on whenever a component is added or removed, or an object turns on or off or gets a new parent: until
    /// then, whatever was found by type or up the hierarchy is still what a search would find.
    std::uint64_t Revision() const { return revision; }

private:
    friend class SceneObject;
    friend class Transform;

    struct Doomed {
        RefBase target;
        float dueTime;
    };
    struct Found {
        std::uint64_t revision;
        std::vector<Component*> components;
    };

    static void UpdateActivity(SceneObject& object, std::vector<Component*>& affected);
    static void RunLastHooks(const std::vector<Component*>& components);
    SceneObject& CopyTree(const SceneObject& original, Transform* parent, Remap& remap);
    void DestroyObject(SceneObject& object);
    void DestroyComponent(Component& component);
    void Bury(SceneObject& object);
    void DestroyDue();
    void Close();

    std::map<std::uint64_t, std::unique_ptr<SceneObject>> objects;
    std::vector<Doomed> doomed;
    std::vector<std::unique_ptr<Object>> graveyard;  ///< Destroyed, but perhaps still running: freed between hooks.
    std::uint64_t revision = 0;
    /// By whether inactive objects count, then by the type asked for.
    mutable std::array<std::unordered_map<Reader::Accepts, Found>, 2> found;
};

/// Copies a template or a scene object, keeping its local pose. Given a component, gives that component's copy.
template <class T>
Ref<T> Instantiate(const Ref<T>& original, const Ref<Transform>& parent = nullptr) {
    return dynamic_cast<T*>(Slot<Scene>().Copy(original, parent, nullptr));
}

template <class T>
Ref<T> Instantiate(const Ref<T>& original, Vector3 position, Quaternion rotation,
                   const Ref<Transform>& parent = nullptr) {
    const Pose pose{position, rotation};
    return dynamic_cast<T*>(Slot<Scene>().Copy(original, parent, &pose));
}

/// Destroys an object with its children, or one component, later in this frame or after `delay` scaled seconds.
inline void Destroy(const Ref<SceneEntity>& target, float delay = 0) {
    Slot<Scene>().DestroyLater(target, delay);
}

inline void DestroyImmediate(const Ref<SceneEntity>& target) {
    Slot<Scene>().DestroyNow(target);
}

template <class T>
std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false) {
    return CastAll<T>(Slot<Scene>().FindComponents(Detail::Accepts<T>, includeInactive));
}

template <class T>
Ref<T> FindObjectOfType(bool includeInactive = false) {
    const std::vector<Ref<T>> all = FindObjectsOfType<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

inline Ref<SceneObject> FindObject(std::string_view path) {
    return Slot<Scene>().FindObject(path);
}

}  // namespace Engine
