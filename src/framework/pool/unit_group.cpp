/*
 * Moves pooled units between an idle and a working list, and their scene objects between the
 * matching anchors. A take uses the front of the idle list, which the factory fills first if it is
 * empty; a restore puts the unit at the idle end. Each created unit is also entered in the pool's
 * `unitGroupMark`, and `DestroyUnits` takes it out again.
 */
#include "framework/pool/unit_group.h"

#include "framework/pool/pool_manager.h"

namespace Modules::General::Pool {

void PoolUnit::Restore() {
    if (parentList) parentList->RestoreUnit(this);
}

Ref<SceneObject> PoolUnit::GetTargetGo() const {
    const Ref<SceneEntity> entity = target.As<SceneEntity>();
    return entity ? entity->GetObject() : nullptr;
}

void UnitGroup::SetTemplate(const Ref<SceneObject>& value) {
    if (original) return Log::Error("You can't reset the template!");
    original = value;
}

Ref<Object> UnitGroup::TakeUnit(UnitFactory create) {
    if (idleList.empty() && !CreateUnit(create)) return nullptr;
    // Splicing relinks the node without moving the unit, so the pointer in `unitGroupMark` stays
    // valid.
    workList.splice(workList.end(), idleList, idleList.begin());
    PoolUnit& unit = workList.back();
    unit.State = PoolUnitStateType::Work;

    const Ref<Object> target = unit.target;  // The hooks that run next may clear the pool.
    if (const Ref<SceneObject> object = unit.GetTargetGo())
        object->GetTransform()->SetParent(pool.poolManager.WorkAnchor());
    return target;
}

bool UnitGroup::CreateUnit(UnitFactory create) {
    PoolUnit unit = create(original);
    if (!unit.target) return false;
    unit.parentList = this;
    PoolUnit& kept = idleList.emplace_back(std::move(unit));
    // The mark needs the address of the unit in the list, not of the local one that was moved
    // from.
    pool.unitGroupMark[kept.target] = &kept;
    return true;
}

void UnitGroup::RestoreUnit(PoolUnit* unit) {
    const auto working = std::ranges::find_if(workList, [&](const PoolUnit& held) { return &held == unit; });
    // A second restore of the same unit ends here, as it is no longer in the working list.
    if (working == workList.end()) return;
    idleList.splice(idleList.end(), workList, working);
    unit->State = PoolUnitStateType::Idle;

    const Ref<SceneObject> object = unit->GetTargetGo();
    if (!object) return;
    const Ref<Transform> idleAnchor = pool.poolManager.IdleAnchor();
    if (restoreComponents) {
        for (const Ref<IPoolRestorable>& component : object->GetComponents<IPoolRestorable>()) component->Restore();
    }
    object->GetTransform()->SetParent(idleAnchor);
}

bool UnitGroup::Clear(bool clearWorkList) {
    DestroyUnits(idleList);
    if (clearWorkList) DestroyUnits(workList);
    return workList.empty();
}

void UnitGroup::DestroyUnits(Units& units) {
    for (; !units.empty(); units.pop_back()) {
        // The mark goes before the unit, whose `plainObject` may own the target used as the key.
        pool.unitGroupMark.erase(units.back().target);
        if (const Ref<SceneObject> object = units.back().GetTargetGo()) Destroy(object);
    }
}

}  // namespace Modules::General::Pool
