/*
 * Looks up builder items and trophy templates, and checks authored lists for repeated ids. The
 * checks first reduce records to plain ids through IdsOf, then share one comparison in
 * CheckForDuplicates.
 */
#include "builder/data/builder_data.h"

namespace Modules::UiKit::Builder {

namespace {

// The member pointer says which field is the id, so items and variants can share this; order and
// repeats are kept.
template <class Record>
std::vector<std::string> IdsOf(const std::vector<Record>& records, std::string Record::*id) {
    std::vector<std::string> ids;
    for (const Record& record : records) ids.push_back(record.*id);
    return ids;
}

}  // namespace

bool ItemData::ValidateVariants(const std::vector<ItemVariant>& newVariants) {
    return !newVariants.empty() && BuilderData::CheckForDuplicates(IdsOf(newVariants, &ItemVariant::variantId));
}

bool BuilderData::CheckItemsOrderDuplicates(const std::vector<ItemData>& order) {
    return CheckForDuplicates(IdsOf(order, &ItemData::id));
}

bool BuilderData::CheckForDuplicates(const std::vector<std::string>& ids) {
    // A set drops repeats: the ids a, b, a leave 2 against 3 and fail, while an empty list passes.
    return std::set(ids.begin(), ids.end()).size() == ids.size();
}

const ItemData& BuilderData::GetItemData(const std::string& itemId) const {
    if (std::ranges::count(itemsUnlockOrder, itemId, &ItemData::id) != 1) {
        throw InvalidOperationError("The builder data must hold exactly one item '" + itemId + "'");
    }
    return *std::ranges::find(itemsUnlockOrder, itemId, &ItemData::id);
}

std::vector<std::string> BuilderData::GetAllItemIds() const {
    return IdsOf(itemsUnlockOrder, &ItemData::id);
}

General::AssetLink* BuilderData::GetTrophyTemplate(const std::string& type, int level) {
    TrophyData* data = trophiesTypes.Find(type);
    // Level 1 is index 0, so with three levels both 0 and 4 give null. The result points into the
    // stored list and holds only while that list is unchanged.
    return data && level >= 1 && level <= std::ssize(data->levels) ? &data->levels[level - 1] : nullptr;
}

}  // namespace Modules::UiKit::Builder
