#pragma once

#include "framework/logging/custom_debug.h"
#include "ui/core/ui_base_item.h"

namespace Modules::UiKit {

/// What the screen and popup managers share: the templates, the pool, and the active item.
template <class TItem>
class UiBaseManager : public Behaviour {
public:
    using Key = typename TItem::Key;

    void Initialize(const Ref<Camera>& camera) { uiCamera = camera; }

    int SortingOrder() const { return sortingOrder; }
    const std::string& SortingLayerName() const { return sortingLayerName; }
    Ref<Transform> ActiveItemsRoot() const { return activeItemsRoot; }
    Ref<Transform> UsedItemsRoot() const { return usedItemsRoot; }
    /// The active screen, or the top popup.
    Ref<TItem> ActiveItem() const { return activeItem; }
    bool IsAnyItemsShown() const { return bool(activeItem); }
    bool ContainsItem(const Key& key) const { return ItemsTemplates.Contains(key); }

    /// The pooled or a new item, under the active root; nothing for a key without a template.
    Ref<TItem> ItemByType(const Key& key) {
        if (const Ref<TItem> pooled = UsedItems.GetOr(key)) {
            pooled->GetTransform()->SetParent(activeItemsRoot, false);
            return pooled;
        }
        if (!ContainsItem(key)) {
            General::CustomDebug::LogWarning(key.name + " has no template", this);
            return nullptr;
        }
        const Ref<TItem> item = Instantiate(ItemsTemplates.At(key), activeItemsRoot);
        if (poolItems) UsedItems.Set(key, item);
        return item;
    }

    /// Passes whether an item is active now.
    Event<bool> ActiveItemValueChanged;

protected:
    void SetActiveItem(const Ref<TItem>& item) {
        activeItem = item;
        ActiveItemValueChanged.Raise(bool(item));
    }

    void Park(const Ref<TItem>& item) { item->GetTransform()->SetParent(usedItemsRoot, false); }

    void DestroyUnlessPooled(const Ref<TItem>& item) {
        if (!poolItems) Destroy(item->GetObject());
    }

private:
    OrderedMap<Key, Ref<TItem>> ItemsTemplates;
    OrderedMap<Key, Ref<TItem>> UsedItems;
    bool poolItems = true;
    int sortingOrder = 0;
    std::string sortingLayerName;
    Ref<Transform> activeItemsRoot;
    Ref<Transform> usedItemsRoot;
    Ref<TItem> activeItem;
    Ref<Camera> uiCamera;

    AUTHORED_FIELDS(UiBaseManager, Behaviour, ItemsTemplates, poolItems, sortingOrder, sortingLayerName,
                    activeItemsRoot, usedItemsRoot);
};

}  // namespace Modules::UiKit
