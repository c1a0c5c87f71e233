#pragma once

#include "engine/engine.h"

/// Operations on a scene object and its relatives. The `Find...` searches include inactive objects.
namespace Modules::General::SceneObjectExtension {

void SetLayerRecursively(const Ref<SceneObject>& go, int newLayer);

/// For the renderers and canvases of the object and of all below it.
void SetSortingLayerRecursively(const Ref<SceneObject>& go, const std::string& newLayer,
                                std::optional<int> newOrder = {});

template <class T>
Ref<T> FindComponentInChildren(const Ref<SceneObject>& go) {
    return go ? go->GetComponentInChildren<T>(true) : nullptr;
}

/// Appends the first `T` of each object, depth-first.
template <class T>
void FindComponentsInChildren(const Ref<SceneObject>& go, std::vector<Ref<T>>& list) {
    if (!go) return;
    if (const Ref<T> own = go->GetComponent<T>()) list.push_back(own);
    for (const Ref<Transform>& child : go->GetTransform()->Children())
        FindComponentsInChildren(child->GetObject(), list);
}

template <class T>
Ref<T> FindComponentInParent(const Ref<SceneObject>& go) {
    return go ? go->GetComponentInParent<T>(true) : nullptr;
}

template <class T>
bool TryGetComponentInChildren(const Ref<SceneObject>& go, Ref<T>& component) {
    component = go->GetComponentInChildren<T>();
    return static_cast<bool>(component);
}

/// Searches the ancestors that are active in the hierarchy, nearest first, and never the object itself.
Ref<Component> GetComponentOnlyInParent(const Ref<SceneObject>& go, Reader::Accepts type);

template <class T>
Ref<T> GetComponentOnlyInParent(const Ref<SceneObject>& go) {
    return GetComponentOnlyInParent(go, Engine::Detail::Accepts<T>).template As<T>();
}

/// Fills `component`, unless it is live, with the object's `T`, which is added when missing.
template <class T>
Ref<T> GetRequiredComponent(const Ref<SceneObject>& go, Ref<T>& component) {
    if (!component) component = go->GetComponent<T>();
    if (!component) component = go->AddComponent<T>();
    return component;
}

/// Always empty: only an editor can list a scene.
inline std::vector<Ref<SceneObject>> GetAllObjectsInScene(Reader::Accepts /*type*/ = nullptr) {
    return {};
}

/// Draws the object's meshes at another place for this frame, without making any object.
void Render(const Ref<SceneObject>& go, Vector3 position, Quaternion rotation, Vector3 scale = Vector3(1));

}  // namespace Modules::General::SceneObjectExtension

/// Starting an effect as a whole.
namespace Modules::General::SceneObjectAnimationExtension {

/// Plays the particle systems, then the lone clips, of the object and its active descendants.
void PlayFX(const Ref<SceneObject>& go);

}  // namespace Modules::General::SceneObjectAnimationExtension
