/*
 * Finds or makes the `UnitGroup` for a template key and passes takes, restores and clears on to
 * it. `poolCache` owns the groups, while `unitGroupMark` leads from a handed-out object back to
 * its unit, so a restore needs no template.
 */
#include "framework/pool/pool.h"

namespace Modules::General::Pool {

UnitGroup& Pool::GetUnitGroup(const PoolTemplate& original) {
    // Map nodes stay in place, so group references and the units' `parentList` remain valid while
    // other groups are added.
    const auto [entry, isNew] = poolCache.try_emplace(original.key, *this);
    UnitGroup& group = entry->second;
    if (!isNew) return group;
    if (original.entity) group.SetTemplate(original.entity->GetObject());
    group.restoreComponents = restoreComponentsByDefault;
    return group;
}

bool Pool::Restore(const Ref<Object>& target) {
    const auto mark = unitGroupMark.find(target);
    if (mark == unitGroupMark.end()) return false;
    mark->second->Restore();
    return true;
}

void Pool::SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups) {
    restoreComponentsByDefault = value;
    if (!applyForAlreadyCreatedGroups) return;
    for (auto& entry : poolCache) entry.second.restoreComponents = value;
}

void Pool::SetRestoreComponentsForObject(const PoolTemplate& original, bool value) {
    GetUnitGroup(original).restoreComponents = value;
}

void Pool::ClearGroup(const PoolTemplate& original, bool clearWorkList) {
    const auto entry = poolCache.find(original.key);
    // A group with working units stays, since those units still point to it through `parentList`.
    if (entry != poolCache.end() && entry->second.Clear(clearWorkList)) poolCache.erase(entry);
}

bool Pool::Clear(bool clearWorkList) {
    for (auto entry = poolCache.begin(); entry != poolCache.end();) {
        entry = entry->second.Clear(clearWorkList) ? poolCache.erase(entry) : std::next(entry);
    }
    return poolCache.empty();
}

}  // namespace Modules::General::Pool
