/*
 * Names the preference keys under which builder and decor progress is saved; the item and location
 * prefixes get ids appended by the unlock storages. Changing a string leaves values saved under
 * the old one unread.
 */
#pragma once

namespace Modules::UiKit::Builder::PrefsKeys {

struct Builder {
    // The keys below spell this text out themselves, so a change here does not reach them.
    static constexpr const char* Prefix = "builder_";
    static constexpr const char* ItemUnlockedPrefix = "builder_item_unlocked";
    static constexpr const char* LocationUnlockedPrefix = "builder_location_unlocked";
    static constexpr const char* LocationQueuedPrefix = "builder_location_queued";
    static constexpr const char* FreeLookTutorialShowed = "builder_free_look_tutorial_showed";
    static constexpr const char* AvailableFreeBuildingsCount = "builder_available_free_buildings";
};

struct Decor {
    static constexpr const char* QuantityUnlocked = "decor_quantity_unlocked";
    static constexpr const char* IsNewObjects = "is_new_objects";
};

}  // namespace Modules::UiKit::Builder::PrefsKeys
