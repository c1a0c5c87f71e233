/*
 * Keeps a map from a template's instance id to the pool that serves it. A request looks in the map
 * first; on a miss it makes a child object with a pool on it, sets the template and registers the
 * pool. Pools that already sit among the children are gathered when the manager is created and
 * pass through the same registration, which turns away a pool with no template or with one already
 * taken.
 */
#include "dormant/pool/pool_manager.h"

#include "framework/logging/custom_debug.h"

namespace Modules::General::Obsolete {

Ref<PoolManager> PoolManager::Instance() {
    if (const Ref<PoolManager> instance = InstanceIfExist()) return instance;
    return SceneObject::Create("PoolManager")->AddComponent<PoolManager>();
}

Ref<Transform> PoolManager::PoolObjectsRoot() {
    if (!poolObjectsRoot) poolObjectsRoot = SceneObject::Create("PoolObjectsRoot")->GetTransform();
    return poolObjectsRoot;
}

Ref<ObjectPool> PoolManager::FindPool(const Ref<SceneObject>& objectTemplate) const {
    const auto found = poolMap.find(objectTemplate->InstanceId());
    return found == poolMap.end() ? nullptr : found->second;
}

Ref<ObjectPool> PoolManager::PoolForObject(const Ref<SceneObject>& objectTemplate) {
    if (const Ref<ObjectPool> known = FindPool(objectTemplate)) return known;
    const Ref<SceneObject> object = SceneObject::Create(objectTemplate->Name() + "Pool");
    object->GetTransform()->SetParent(GetTransform());
    const Ref<ObjectPool> pool = object->AddComponent<ObjectPool>();
    // The template must be set before `Register`, which takes the map key from it.
    pool->objectTemplate = objectTemplate;
    pool->autoExtend = true;
    pools.push_back(pool);
    Register(pool);
    return pool;
}

void PoolManager::RemoveObjectPool(Ref<ObjectPool> pool) {
    if (!pool) return;
    std::erase(pools, pool);
    poolMap.erase(pool->objectTemplate.Id());
}

void PoolManager::OnCreated() {
    SingletonBehaviour::OnCreated();
    pools = GetComponentsInChildren<ObjectPool>();
    // When two pools share a template, the first in the list gets the map entry; the second is
    // logged and stays in `pools` only.
    for (const Ref<ObjectPool>& pool : pools) Register(pool);
}

void PoolManager::Register(const Ref<ObjectPool>& pool) {
    const Ref<SceneObject>& objectTemplate = pool->objectTemplate;
    if (!objectTemplate) return CustomDebug::LogError("Missing template in pool : " + pool->Name(), pool.Get());
    if (FindPool(objectTemplate)) return CustomDebug::LogError("Duplicate : " + objectTemplate->Name(), pool.Get());
    poolMap[objectTemplate.Id()] = pool;
}

}  // namespace Modules::General::Obsolete
