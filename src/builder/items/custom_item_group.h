#pragma once

#include "builder/items/item_group.h"

namespace Modules::UiKit::Builder {

/// An item with a springier preview, which grows anew with two thumps when it is built.
class CustomItemGroup : public ItemGroup {
    void OnActivated() override;
    void BuilderEvents_OnItemVariantPreviewed(const ItemVariantPreviewInfo& info) override;
    void BuilderEvents_OnItemUnlocked(const ItemUnlockInfo& info);

    AUTHORED_FIELDS(CustomItemGroup, ItemGroup);
};

}  // namespace Modules::UiKit::Builder
