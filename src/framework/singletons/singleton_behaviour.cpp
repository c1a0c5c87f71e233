/*
 * Tracks the current instance of one singleton type, counts its awakes and destroys, and creates
 * it on request under a common root object.
 */
#include "framework/singletons/singleton_behaviour.h"

namespace Modules::General {

Ref<Component> EngineSingletonBase::Get(bool autoCreate, Ref<Component> (*add)(SceneObject&)) {
    if (instanceT) return instanceT;
    // Once the last instance is destroyed, automatic creation stays off, so late callers during
    // teardown get null and do not revive it.
    if (!autoCreate || destroySingletonCalled) return instanceT = nullptr;

    const Ref<SceneObject> object = SceneObject::Create(typeT);
    const Ref<Component> created = add(*object);
    if (object) object->GetTransform()->SetParent(Root());
    CustomDebug::LogWarning("Create singleton : " + typeT);
    if (!created) CustomDebug::LogError("Auto created object does not have component " + typeT);
    return instanceT = created;
}

void EngineSingletonBase::Awake(const Ref<Component>& instance) {
    // Extra instances are counted but do not replace the first. After two awakes, one Release
    // leaves the count at 1 and changes nothing; the second reaches 0.
    if (++globalInstanceCount > 1) return CustomDebug::LogWarning("More than one awake of SingletonBehaviour " + typeT);
    instanceT = instance;
}

void EngineSingletonBase::Release() {
    if (globalInstanceCount <= 0)
        return CustomDebug::LogWarning("More than one destroy of SingletonBehaviour " + typeT);
    if (--globalInstanceCount > 0) return;
    destroySingletonCalled = true;
    // At quit everything stays readable until the last destroy hook has run.
    if (!Runtime::Current().IsQuitting()) instanceT = nullptr;
}

Ref<Transform> EngineSingletonBase::Root() {
    if (autoCreateRoot) return autoCreateRoot;
    // Each singleton type caches its own root, so searching by name first lets them share one
    // object.
    const Ref<SceneObject> found = FindObject(autocreateRooName);
    return autoCreateRoot = (found ? found : SceneObject::Create(autocreateRooName))->GetTransform();
}

}  // namespace Modules::General
