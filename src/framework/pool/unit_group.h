#pragma once

#include "engine/engine.h"

namespace Modules::General::Pool {

class Pool;
class UnitGroup;

enum class PoolUnitStateType { None, Idle, Work };

/// For a component that resets itself when its object goes back to the pool.
class IPoolRestorable {
public:
    virtual ~IPoolRestorable() = default;
    virtual void Restore() = 0;
};

/// One pooled scene object, component or plain object.
struct PoolUnit {
    /// Gives the unit back to its group.
    void Restore();
    /// Nothing for a plain object.
    Ref<SceneObject> GetTargetGo() const;

    Ref<Object> target;
    std::unique_ptr<Object> plainObject;  ///< Owns a target that the scene does not.
    Ref<UnitGroup> parentList;
    PoolUnitStateType State = PoolUnitStateType::Idle;
};

/// Makes a unit with a new target from a group's template; its target is unset when that cannot be done.
using UnitFactory = PoolUnit (*)(const Ref<SceneObject>& original);

/// All units of one template in one pool.
class UnitGroup : public Object {
public:
    explicit UnitGroup(Pool& pool) : pool(pool) {}

    /// Once only: a second template is logged and ignored.
    void SetTemplate(const Ref<SceneObject>& value);

    /// The target of the unit that has been idle longest, or of a new one.
    Ref<Object> TakeUnit(UnitFactory create);
    void RestoreUnit(PoolUnit* unit);

    /// Destroys the idle units, and the working ones if asked; true when none is left.
    bool Clear(bool clearWorkList);

    bool restoreComponents = true;

private:
    using Units = std::list<PoolUnit>;

    bool CreateUnit(UnitFactory create);
    void DestroyUnits(Units& units);

    Pool& pool;
    Units idleList;
    Units workList;
    Ref<SceneObject> original;
};

}  // namespace Modules::General::Pool
