#pragma once

#include "engine/engine.h"

/// Moves along one axis.
namespace Modules::General::TransformExtension {

void SetLocalPositionX(const Ref<Transform>& t, float x);
void SetLocalPositionY(const Ref<Transform>& t, float y);
void SetLocalPositionZ(const Ref<Transform>& t, float z);
void SetGlobalPositionX(const Ref<Transform>& t, float x);
void SetGlobalPositionY(const Ref<Transform>& t, float y);
void SetGlobalPositionZ(const Ref<Transform>& t, float z);

/// "/Root/Child/Leaf"; empty for no transform.
std::string FullTransformName(const Ref<Transform>& t);

}  // namespace Modules::General::TransformExtension

/// Resetting, fitting, making and finding scene objects.
namespace Modules::General::EngineClassesExtension {

void LocalReset(const Ref<Transform>& transform, float z = 0);
void GlobalReset(const Ref<Transform>& transform, float z = 0);
void SetGlobalScale(const Ref<Transform>& transform, Vector3 scale);

/// Stretches a layout rectangle over its parent; leaves any other transform alone.
void FillParent(const Ref<Transform>& transform);

inline void SafeDestroy(const Ref<SceneEntity>& o) {
    Destroy(o);
}

/// A copy of the template at `path`, which must exist.
template <class T>
Ref<T> Instantiate(const std::string& path, const Ref<Transform>& parent = nullptr) {
    const Ref<T> original = Assets().LoadTemplate<T>(path);
    if (!original) throw ArgumentError(fmt::format("There is no {} at '{}' to instantiate.", TypeName<T>(), path));
    return Engine::Instantiate(original, parent);
}

/// The scene's first active `T`; failing that, its first inactive one in hierarchy order.
template <class T>
Ref<T> GetRootComponent(const Ref<Scene>& scene) {
    if (!scene) return nullptr;
    if (const Ref<T> active = FindObjectOfType<T>()) return active;
    for (const Ref<SceneObject>& root : scene->Roots()) {
        if (const Ref<T> found = root->GetComponentInChildren<T>(true)) return found;
    }
    return nullptr;
}

}  // namespace Modules::General::EngineClassesExtension
