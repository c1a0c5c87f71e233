#pragma once

#include "framework/pool/unit_group.h"

namespace Modules::General::Pool {

class PoolManager;

/// What a pool tells templates apart by: an object's identity, or the hash of a plain value.
struct PoolTemplate {
    template <class T>
    PoolTemplate(const Ref<T>& object) : key(true, object.Id()), entity(object.template As<SceneEntity>()) {}
    template <class T>
    PoolTemplate(const T& value) : key(false, std::hash<T>()(value)) {}

    std::pair<bool, std::uint64_t> key;
    Ref<SceneEntity> entity;
};

/// Hands out copies of templates, and takes them back for reuse.
class Pool : public Object {
public:
    explicit Pool(PoolManager& poolManager) : poolManager(poolManager) {}

    /// `T` is `SceneObject`, a component that the template has, or a plain `Object` that the pool constructs.
    template <class T>
    Ref<T> TakeObject(const PoolTemplate& original) {
        return GetUnitGroup(original).TakeUnit(CreateUnit<T>).template As<T>();
    }
    Ref<SceneObject> TakeSceneObject(const Ref<SceneObject>& original) { return TakeObject<SceneObject>(original); }

    /// False for an object that this pool did not create.
    bool Restore(const Ref<Object>& target);

    void SetRestoreComponentsByDefault(bool value, bool applyForAlreadyCreatedGroups);
    void SetRestoreComponentsForObject(const PoolTemplate& original, bool value);

    void ClearGroup(const PoolTemplate& original, bool clearWorkList);
    /// True when no group kept working units.
    bool Clear(bool clearWorkList);

    /// The objects made and not yet cleared, even those that their users have destroyed.
    int CreatedCount() const { return static_cast<int>(unitGroupMark.size()); }

private:
    friend class UnitGroup;

    template <class T>
    static PoolUnit CreateUnit(const Ref<SceneObject>& original) {
        if constexpr (std::same_as<T, SceneObject>) {
            return {original ? Instantiate(original) : nullptr};
        } else if constexpr (std::derived_from<T, Component>) {
            const Ref<T> component = original ? original->GetComponent<T>() : nullptr;
            return {component ? Instantiate(component) : nullptr};
        } else {
            auto object = std::make_unique<T>();
            return {object.get(), std::move(object)};
        }
    }

    UnitGroup& GetUnitGroup(const PoolTemplate& original);

    PoolManager& poolManager;
    std::map<decltype(PoolTemplate::key), UnitGroup> poolCache;
    std::unordered_map<Ref<Object>, PoolUnit*> unitGroupMark;
    bool restoreComponentsByDefault = true;
};

}  // namespace Modules::General::Pool
