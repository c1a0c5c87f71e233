#pragma once

#include "builder/service/builder_service_access.h"

namespace Modules::UiKit::Builder {

class DecorItem;
class DecorObject;

/// Knows the scene's decor objects, which of their pieces are complete, and whether any are new to the player.
class BuilderDecorService : public Object {
public:
    explicit BuilderDecorService(const Ref<Component>& service) : service(service) {}

    std::vector<Ref<DecorObject>> DecorObjects() const { return decorObjects; }
    /// Adds those that it does not know yet.
    void SetObjects(const std::vector<Ref<DecorObject>>& objects);

    virtual std::string GetPrefKey(const std::string& locationId, const DecorItem& decorItem) const;
    void UnlockItem(const std::string& locationId, const DecorItem& decorItem);
    bool IsItemCompleted(const std::string& locationId, const DecorItem& decorItem) const;

    /// How many objects are open and not yet complete.
    virtual int GetQuantityUnlockedObjects() const;
    bool HaveAvailableToUnlock() const { return GetQuantityUnlockedObjects() > 0; }
    virtual void SetIsNewObjects();
    static bool IsNewObjects();

    void StartListeningSubscriptionRequests();
    void StopListeningSubscriptionRequests();

private:
    void DropMissingObjects();
    void OnLocationVisualUnlockFinished(const std::string& locationId);
    void OnDecorScrollRequest();

    Ref<Component> service;  ///< The builder service that owns this one.
    std::vector<Ref<DecorObject>> decorObjects;
};

}  // namespace Modules::UiKit::Builder
