/*
 * Keeps the owned skins in memory and stores them in the player's prefs as one JSON list of short
 * texts. The list is read on first use, because the methods reach it through Items(), which calls
 * Load() while nothing is cached. Adding and removing write the whole list back unless told not
 * to, while SetTaken changes only memory until Save() is called.
 */
#include "game_services/skins/inventory_service.h"

#include "framework/persistence/stored_json.h"
#include "game_services/player/prefs_keys.h"
#include "game_services/skins/enum_text.h"

namespace Kestro::Services {

namespace {

// "1_5_0" gives kind 1 (Plumber), skin 5 (Chemist), not taken; "1_5" has too few parts and gives
// nothing. Kind None is refused here because AsEnum throws for a kind without an enumeration.
std::optional<InventoryItem> ParseItem(const DataValue& element) {
    if (!element.IsText()) return std::nullopt;
    const std::vector<std::string> parts = General::StringExtension::Split(element.AsText(), "_");
    if (parts.size() < 3) return std::nullopt;

    const auto kind = ParseNameOrNumber<InventoryItemType>(parts[0]);
    const auto skin = General::StringExtension::TryParse<int>(parts[1]);
    const auto taken = General::StringExtension::TryParse<int>(parts[2]);
    if (!kind || kind == InventoryItemType::None || !skin || !taken) return std::nullopt;
    return InventoryItem(*kind, InventoryItem::AsEnum(*kind, *skin), *taken != 0);
}

/// A damaged list is read as empty: it costs the items it held, never the launch.
std::vector<DataValue> ReadStoredItems(const std::string& text) {
    try {
        return General::StoredJson::Read<std::vector<DataValue>>(text);
    } catch (const FormatError& error) {
        Log::Warning(fmt::format("[InventoryService] The stored items are damaged: {}", error.what()));
        return {};
    }
}

}  // namespace

void InventoryService::Load() {
    const std::optional<std::string> text = prefs->GetString(PrefsKeys::Inventory::Items, std::nullopt);
    std::vector<InventoryItem> items;
    for (const DataValue& element : ReadStoredItems(text.value_or("[]"))) {
        if (const std::optional<InventoryItem> item = ParseItem(element)) {
            items.push_back(*item);
        } else {
            Log::Warning("[InventoryService] Skipped a malformed item: " + element.Dump());
        }
    }
    // Replaces the whole cache, so changes that were not saved are lost.
    itemsCache = std::move(items);
}

// Going through Items() loads the stored list first if needed, so an early save does not replace
// it with an empty one. Elements that Load() skipped are not written again.
void InventoryService::Save() {
    std::vector<std::string> elements;
    for (const InventoryItem& item : Items()) {
        elements.push_back(
            fmt::format("{}_{}_{:d}", static_cast<int>(item.ItemType()), item.SkinNumber(), item.IsTaken()));
    }
    prefs->SetString(PrefsKeys::Inventory::Items, General::StoredJson::Write(elements));
}

void InventoryService::SetTaken(const InventoryItem& item, bool isTaken) {
    // Equality ignores the taken flag, so the caller's item may carry either value.
    const auto owned = std::ranges::find(Items(), item);
    if (owned == Items().end()) throw InvalidOperationError("The inventory does not hold " + item.SkinName());
    owned->SetIsTaken(isTaken);
}

std::vector<InventoryItem> InventoryService::GetItems(InventoryItemType itemType) {
    std::vector<InventoryItem> items = Items();
    std::erase_if(items, [&](const InventoryItem& item) { return item.ItemType() != itemType; });
    return items;
}

bool InventoryService::TryAddItem(const InventoryItem& item, bool save) {
    if (HasItem(item)) return false;
    Items().push_back(item);
    if (save) Save();
    return true;
}

std::optional<InventoryItem> InventoryService::TryRemoveItem(const InventoryItem& item, bool save) {
    const auto owned = std::ranges::find(Items(), item);
    if (owned == Items().end()) return std::nullopt;
    // Copied before the erase, which invalidates the iterator. The copy carries the stored taken
    // flag, not the argument's.
    const InventoryItem removed = *owned;
    Items().erase(owned);
    if (save) Save();
    return removed;
}

std::vector<InventoryItem>& InventoryService::Items() {
    if (!itemsCache) Load();
    return *itemsCache;
}

}  // namespace Kestro::Services
