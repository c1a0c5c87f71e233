#pragma once

#include "engine/engine.h"

namespace Modules::General::Obsolete {

/// The first two reach a copy's active descendants too; the last two only the copy itself.
class IPoolCallback {
public:
    virtual ~IPoolCallback() = default;

    virtual void OnCreateFromPool() = 0;
    virtual void OnReturnToPool() = 0;
    virtual void OnPop() = 0;
    virtual void OnPush() = 0;
};

/// Keeps inactive copies of one template, and hands out the one that came back last.
class ObjectPool : public Behaviour {
public:
    using PreAction = std::function<void(const Ref<SceneObject>&)>;

    static constexpr Vector3 GO_POOL_POSITION{0, 0, -1000};

    /// The object must carry a `PoolableObjectInfo`.
    virtual void Push(const Ref<SceneObject>& object);
    /// The copy stays where it was parked. Nothing when the pool is empty and may not grow.
    virtual Ref<SceneObject> Pop(const PreAction& preAction = nullptr);

    virtual int GetObjectsCount() const { return GetStackLength(); }
    int GetStackLength() const { return static_cast<int>(stack.size()); }
    Ref<SceneObject> PopObjectForUnload() { return PopObject(); }

    Ref<SceneObject> objectTemplate;
    Ref<Transform> Parent;
    int preInstantiateCount = 0;
    bool autoExtend = false;
    int currentCount = 0;

protected:
    void OnStarted() override;
    virtual void PushObject(const Ref<SceneObject>& object) { stack.push_back(object); }
    virtual Ref<SceneObject> PopObject();
    virtual Ref<SceneObject> CreateNewObject();

private:
    std::vector<Ref<SceneObject>> stack;

    AUTHORED_FIELDS(ObjectPool, Behaviour, objectTemplate, preInstantiateCount, autoExtend);
};

/// Marks a copy with its pool.
class PoolableObjectInfo : public Component {
public:
    void ReturnToPool();
    /// Finds or makes a pool for this very object, unless it has one.
    void CheckPool();
    Ref<ObjectPool> GetPool();
    Ref<Transform> CachedTransform() { return cachedTransform ? cachedTransform : cachedTransform = GetTransform(); }

    Ref<ObjectPool> poolReference;
    bool inPool = false;

    // For the object's owner: when to put it back.
    float distanceToPutToPoolX = 0;
    float distanceToPutToPoolRightX = 0;
    float distanceToPutToPoolY = 0;
    float distanceToPutToPoolZ = -30;
    bool checkX = false;
    bool checkRightX = false;
    bool checkY = false;
    bool checkZ = true;
    bool isDisappearDistanceZFixed = false;
    bool checkLifeTime = false;
    float lifeTime = 0;
    float lifeTimeCounter = 0;

private:
    Ref<Transform> cachedTransform;

    AUTHORED_FIELDS(PoolableObjectInfo, Component, poolReference, distanceToPutToPoolX, distanceToPutToPoolRightX,
                    distanceToPutToPoolY, distanceToPutToPoolZ, checkX, checkRightX, checkY, checkZ,
                    isDisappearDistanceZFixed, checkLifeTime, lifeTime, lifeTimeCounter);
};

namespace ObjectPoolHelper {

/// From the template's pool, or else a plain copy, for which `preAction` is not called.
Ref<SceneObject> Clone(const Ref<SceneObject>& objectTemplate, bool autocreatepool = false,
                       const ObjectPool::PreAction& preAction = nullptr);
/// Destroys an object that no pool has made.
void ReturnToPool(const Ref<SceneObject>& object);

}  // namespace ObjectPoolHelper
}  // namespace Modules::General::Obsolete
