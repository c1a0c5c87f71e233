#pragma once

#include "dormant/pool/object_pool.h"
#include "framework/singletons/singleton_behaviour.h"

namespace Modules::General::Obsolete {

/// Finds the pool of a template, or makes one.
class PoolManager : public SingletonBehaviour<PoolManager> {
public:
    static Ref<PoolManager> Instance();

    /// For the parked copies of a pool that has not had its first frame.
    Ref<Transform> PoolObjectsRoot();

    Ref<ObjectPool> FindPool(const Ref<SceneObject>& objectTemplate) const;
    Ref<ObjectPool> PoolForObject(const Ref<SceneObject>& objectTemplate);
    void RemoveObjectPool(Ref<ObjectPool> pool);

    std::vector<Ref<ObjectPool>> pools;

private:
    void OnCreated() override;
    void Register(const Ref<ObjectPool>& pool);

    std::map<std::uint64_t, Ref<ObjectPool>> poolMap;  ///< By the template's instance id.
    Ref<Transform> poolObjectsRoot;

    AUTHORED_FIELDS(PoolManager, Behaviour);
};

}  // namespace Modules::General::Obsolete
