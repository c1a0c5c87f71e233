#pragma once

#include "framework/pool/pool.h"

namespace Modules::General::Pool {

/// Owns the named pools, and the two scene anchors that their objects hang under.
class PoolManager {
public:
    static PoolManager& Instance() { return Slot<PoolManager>(); }

    PoolManager();

    const Ref<Transform>& WorkAnchor() const { return workAnchor; }
    /// Inactive, which hides all that is idle.
    const Ref<Transform>& IdleAnchor() const { return idleAnchor; }

    /// The default pool.
    Ref<Pool> GetPool() { return MakePool("Pool"); }
    /// Nothing when there is no such pool.
    Ref<Pool> GetPool(const std::string& poolName);
    Ref<Pool> MakePool(const std::string& poolName);

    void ClearGroup(const std::string& poolName, const PoolTemplate& original, bool clearWorkList);
    void ClearPoolGroup(const std::string& poolName, const Ref<SceneObject>& original, bool clearWorkList);
    /// Forgets the pool too, unless it keeps working units.
    void ClearPool(const std::string& poolName, bool clearWorkList);

private:
    std::map<std::string, Pool> pools;
    Ref<Transform> workAnchor;
    Ref<Transform> idleAnchor;
};

}  // namespace Modules::General::Pool
