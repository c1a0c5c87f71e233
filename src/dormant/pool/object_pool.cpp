/*
 * Parks and reuses copies of a template object instead of creating and destroying them. `Clone`
 * looks up the template's pool and pops a copy, and `ReturnToPool` leads back to `Push` through
 * the `PoolableObjectInfo` on the copy. That component links a copy to its pool, and its `inPool`
 * flag tells whether the copy is parked. Hooks run while the copy is active, both on the way out
 * and on the way in.
 */
#include "dormant/pool/object_pool.h"

#include "dormant/pool/pool_manager.h"
#include "framework/extensions/scene_object_extension.h"

namespace Modules::General::Obsolete {
namespace {

using Hook = void (IPoolCallback::*)();

void Notify(const Ref<SceneObject>& object, Hook forAll, Hook forItself) {
    for (const Ref<IPoolCallback>& callback : object->GetComponentsInChildren<IPoolCallback>()) ((*callback).*forAll)();
    for (const Ref<IPoolCallback>& callback : object->GetComponents<IPoolCallback>()) ((*callback).*forItself)();
}

Ref<SceneObject> NamedCopy(const Ref<SceneObject>& original) {
    const Ref<SceneObject> copy = Instantiate(original);
    copy->SetName(original->Name());
    return copy;
}

Ref<ObjectPool> PoolOf(const Ref<SceneObject>& objectTemplate, bool autocreatepool) {
    // `GetPool` may make a pool here even when `autocreatepool` is false; that flag counts only
    // for templates without the component.
    if (const auto info = objectTemplate->GetComponent<PoolableObjectInfo>()) return info->GetPool();
    return autocreatepool ? PoolManager::Instance()->PoolForObject(objectTemplate) : nullptr;
}

}  // namespace

void ObjectPool::OnStarted() {
    // Set before the loop, because `Push` places each copy under `Parent`.
    Parent = GetTransform();
    for (int i = 0; i < preInstantiateCount; ++i) Push(CreateNewObject());
}

void ObjectPool::Push(const Ref<SceneObject>& object) {
    // Set before the hooks run, so a hook that calls `ReturnToPool` does not push the copy a
    // second time.
    object->GetComponent<PoolableObjectInfo>()->inPool = true;
    PushObject(object);
    Notify(object, &IPoolCallback::OnReturnToPool, &IPoolCallback::OnPush);
    const Ref<Transform> transform = object->GetTransform();
    transform->SetPosition(GO_POOL_POSITION);
    const Ref<Transform> parent = Parent ? Parent : PoolManager::Instance()->PoolObjectsRoot();
    if (transform->Parent() != parent) transform->SetParent(parent);
    // Comes after the hooks, which reach only active descendants.
    object->SetActive(false);
    currentCount = GetObjectsCount();
}

Ref<SceneObject> ObjectPool::Pop(const PreAction& preAction) {
    // Must precede the count, or dead entries would pass for available copies.
    std::erase(stack, nullptr);  // Copies that were destroyed while parked.
    if (GetObjectsCount() == 0 && !autoExtend) return nullptr;
    const Ref<SceneObject> object = GetObjectsCount() > 0 ? PopObject() : CreateNewObject();
    object->SetActive(true);
    object->GetComponent<PoolableObjectInfo>()->inPool = false;
    // Runs before the hooks, so they see what it has set up.
    if (preAction) preAction(object);
    Notify(object, &IPoolCallback::OnCreateFromPool, &IPoolCallback::OnPop);
    currentCount = GetObjectsCount();
    return object;
}

Ref<SceneObject> ObjectPool::PopObject() {
    if (stack.empty()) throw InvalidOperationError("The pool is empty");
    const Ref<SceneObject> object = stack.back();
    stack.pop_back();
    return object;
}

Ref<SceneObject> ObjectPool::CreateNewObject() {
    if (!objectTemplate) throw Error("Missing template in pool : " + Name());
    const Ref<SceneObject> copy = NamedCopy(objectTemplate);
    Ref<PoolableObjectInfo> info;
    // Points the copy at this pool, whatever reference it took over from the template.
    SceneObjectExtension::GetRequiredComponent(copy, info)->poolReference = this;
    return copy;
}

void PoolableObjectInfo::ReturnToPool() {
    // A second return of the same copy does nothing.
    if (poolReference && !inPool) poolReference->Push(GetObject());
}

void PoolableObjectInfo::CheckPool() {
    if (!poolReference) poolReference = PoolManager::Instance()->PoolForObject(GetObject());
}

Ref<ObjectPool> PoolableObjectInfo::GetPool() {
    CheckPool();
    return poolReference;
}

Ref<SceneObject> ObjectPoolHelper::Clone(const Ref<SceneObject>& objectTemplate, bool autocreatepool,
                                         const ObjectPool::PreAction& preAction) {
    const Ref<ObjectPool> pool = PoolOf(objectTemplate, autocreatepool);
    const Ref<SceneObject> pooled = pool ? pool->Pop(preAction) : nullptr;
    // An empty pool that may not grow also ends here: with two parked copies and `autoExtend` off,
    // a third `Clone` gives a plain copy.
    return pooled ? pooled : NamedCopy(objectTemplate);
}

void ObjectPoolHelper::ReturnToPool(const Ref<SceneObject>& object) {
    if (const auto info = object->GetComponent<PoolableObjectInfo>()) return info->ReturnToPool();
    Destroy(object);
}

}  // namespace Modules::General::Obsolete
