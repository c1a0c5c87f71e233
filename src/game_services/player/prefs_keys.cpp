/*
 * Builds the keys that vary with an enum value by joining fixed text and the value's lower-case
 * name, so renaming such a value loses what was saved under the old key.
 */
#include "game_services/player/prefs_keys.h"

#include "game_services/skins/enum_text.h"
#include "puzzle/segments/levels/reference_level.h"

namespace Kestro::Services::PrefsKeys {

std::string Trophy::GetKey(TrophyType type) {
    // The trip to a name and back is there to let through declared values only, so that a stray
    // number throws instead of becoming a key.
    if (type == TrophyType::None || !ParseEnum<TrophyType>(EnumName(type))) throw OutOfRangeError("trophyType");
    return LowerCaseName(type);
}

std::string Shop::GetRewardItemIndexKey(InventoryItemType itemType) {
    return "reward_" + LowerCaseName(itemType) + "_index";
}

std::string Result::GetSpecialRewardItemIndexKey(InventoryItemType itemType) {
    return "special_reward_" + LowerCaseName(itemType) + "_index";
}

std::string Levels::GetLevelPopupShownKey(Drennick::Pipes::SpecialMechanicsType type) {
    return "was_level_popup_shown.specialmechanicstype." + LowerCaseName(type);
}

}  // namespace Kestro::Services::PrefsKeys
