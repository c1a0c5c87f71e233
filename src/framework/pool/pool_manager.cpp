/*
 * Builds the scene anchors for pooled objects and keeps the pools by name. The clear calls look a
 * pool up without creating it, so an unknown name does nothing.
 */
#include "framework/pool/pool_manager.h"

namespace Modules::General::Pool {

PoolManager::PoolManager() {
    const Ref<Transform> root = SceneObject::Create("PoolManager")->GetTransform();
    workAnchor = SceneObject::Create("Work", root)->GetTransform();
    idleAnchor = SceneObject::Create("Idle", root)->GetTransform();
    idleAnchor->GetObject()->SetActive(false);
}

Ref<Pool> PoolManager::GetPool(const std::string& poolName) {
    return pools.contains(poolName) ? &pools.at(poolName) : nullptr;
}

Ref<Pool> PoolManager::MakePool(const std::string& poolName) {
    // An existing pool is left as it is, and map nodes do not move, so pointers given out earlier
    // stay valid.
    return &pools.try_emplace(poolName, *this).first->second;
}

void PoolManager::ClearGroup(const std::string& poolName, const PoolTemplate& original, bool clearWorkList) {
    if (const Ref<Pool> pool = GetPool(poolName)) pool->ClearGroup(original, clearWorkList);
}

void PoolManager::ClearPoolGroup(const std::string& poolName, const Ref<SceneObject>& original, bool clearWorkList) {
    ClearGroup(poolName, original, clearWorkList);
}

void PoolManager::ClearPool(const std::string& poolName, bool clearWorkList) {
    const Ref<Pool> pool = GetPool(poolName);
    // A pool with working units must stay, because their groups live in it and take them back.
    if (pool && pool->Clear(clearWorkList)) pools.erase(poolName);
}

}  // namespace Modules::General::Pool
