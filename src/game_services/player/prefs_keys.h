/*
 * Keeps the text of the preference keys, as constants where the key is fixed and as functions,
 * most of which work an enum value into it. The structs group only the C++ names: nothing of them
 * enters the text, so a new key must differ from those of all groups. A constant can be renamed
 * freely as long as its text stays.
 */
#pragma once

#include "game_services/forward.h"
#include "game_services/meta/trophy_type.h"
#include "game_services/skins/skin_types.h"

/// The names under which the game keeps its values. Saved games depend on every letter, misspelt or not.

namespace Kestro::Services::PrefsKeys {

// The older key "level_number" must not be used again, as the player data service moves its value
// here and deletes it whenever it finds it.
inline constexpr const char* LevelNumber = "current_level";
inline constexpr const char* MatchesPlayed = "matches_played";
inline constexpr const char* MoneyAmount = "money_amount";
inline constexpr const char* StarsAmount = "stars_amount";
inline constexpr const char* KeysAmount = "keys_amount";
inline constexpr const char* HammersAmount = "hammers_amount";
inline constexpr const char* ShopGenerationIndex = "shop_generation_index";
inline constexpr const char* WasValveTutorialCompleted = "was_valve_tutorial_completed";
inline constexpr const char* WasBuilderTutorialCompleted = "was_builder_tutorial_completed";
inline constexpr const char* WasDecorTutorialCompleted = "was_decor_tutorial_completed";
inline constexpr const char* WasPinTutorialCompleted = "was_pin_tutorial_completed";
inline constexpr const char* WasSandTutorialCompleted = "was_sand_tutorial_completed";
inline constexpr const char* WasFirstSegmentCompletedKey = "was_first_segment_completed";
inline constexpr const char* IsFirstVisit = "is_first_game_visit";
inline constexpr const char* WasChestRoomShowed = "was_chest_room_showed";
inline constexpr const char* WereNotificationsCreated = "were_notifications_created";
inline constexpr const char* IsFirstPetAppiaringInLobby = "is_first_pet_appiaring_in_lobby";
inline constexpr const char* IsFirstPetAppiaringInGame = "is_first_pet_appiaring_in_game";
inline constexpr const char* WasMenuAnimationShown = "was_menu_animation_shown";
inline constexpr const char* LastBackgroundStateChangeTime = "last_background_state_change_time";

struct Upgrade {
    static constexpr const char* PlumberSkin = "plumber_skin";
    static constexpr const char* ConnectorSkin = "connector_skin";
    static constexpr const char* PetSkin = "pet_skin";
};

struct Inventory {
    static constexpr const char* Items = "inventory_items";
};

struct Chests {
    static constexpr const char* BestPrizeIndex = "best_prize_index";
    static constexpr const char* SingleChestRewardIndex = "single_chest_reward_index";
    // Kept apart from the nine-chest index, so that moving on in one list leaves the other where
    // it was.
    static constexpr const char* CurrentListIndex = "current_index_list";
    static constexpr const char* CurrentNineChestsListIndex = "current_index_list_nine_chests";
};

struct RateUs {
    static constexpr const char* WasRateUsShown = "was_rate_us_shown";
};

struct Roulette {
    // The text says show and not spin. Bringing it in line would make the first spin come round
    // again for players who have a save, since an absent key reads as true.
    static constexpr const char* IsFirstRouletteSpin = "is_first_roulette_show";
    static constexpr const char* WasRouletteShown = "was_roulette_shown";
};

struct Themes {
    static constexpr const char* CurrentThemeType = "current_theme_type";
};

struct Builder {
    static constexpr const char* WasBuilderShown = "was_builder_shown";
};

struct Lobby {
    static constexpr const char* LobbyUnlockWelcomePanelLatestShowLevel =
        "lobby_unlock_welcome_panel_latest_show_level";
};

// The trophy's name alone, in lower case, is its key, with no prefix to keep it apart from the
// others in this namespace.
struct Trophy {
    /// `OutOfRangeError` for `None`.
    static std::string GetKey(TrophyType type);
    // Fails for the same types as `GetKey`, which it builds on.
    static std::string GetTrophyInLobbyKey(TrophyType type) { return GetKey(type) + "_in_lobby"; }
};

struct Shop {
    static constexpr const char* ItemTypeIndex = "three_items_shop_type_index";
    static std::string GetRewardItemIndexKey(InventoryItemType itemType);
};

struct Result {
    // Differs from `Shop::GetRewardItemIndexKey` by the prefix, so one item type has two
    // independent indexes, such as "reward_pet_index" and "special_reward_pet_index".
    static std::string GetSpecialRewardItemIndexKey(InventoryItemType itemType);
    static std::string GetSpecialRewardProgress() { return "special_reward_progress"; }
    static std::string GetSpecialRewardProgressIndex() { return "special_reward_progress_index"; }
};

struct Levels {
    static std::string GetLevelPopupShownKey(Drennick::Pipes::SpecialMechanicsType type);
};

}  // namespace Kestro::Services::PrefsKeys
