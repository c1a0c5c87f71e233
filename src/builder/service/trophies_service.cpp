/*
 * Reads and writes trophy levels directly in the preference store, with no cached copy. Raising
 * the earned level makes it differ from the lobby level, which is how the builder finds a trophy
 * to reveal; EqualizeLevelTrophy ends that difference.
 */
#include "builder/service/trophies_service.h"

#include "builder/data/builder_data.h"
#include "framework/persistence/custom_player_prefs.h"

namespace Modules::UiKit::Builder {

using General::CustomPlayerPrefs;

int TrophiesService::GetLevelTrophy(const std::string& type) const {
    return CustomPlayerPrefs::GetInt(GetKey(type));
}

int TrophiesService::GetLevelTrophyInLobby(const std::string& type) const {
    return CustomPlayerPrefs::GetInt(GetTrophyInLobbyKey(type));
}

void TrophiesService::EqualizeLevelTrophy(const std::string& type) {
    CustomPlayerPrefs::SetInt(GetTrophyInLobbyKey(type), GetLevelTrophy(type));
}

void TrophiesService::IncrementLevelTrophy(const std::string& type) {
    const int level = GetLevelTrophy(type);
    // With three levels in the data, 2 becomes 3 and 3 stays. A type without data has a maximum of
    // 0, so a level of 0 is not raised.
    if (level < GetMaxLevel(type)) CustomPlayerPrefs::SetInt(GetKey(type), level + 1);
}

int TrophiesService::GetMaxLevel(const std::string& type) const {
    const TrophyData* data = BuilderData::Instance()->GetTrophyData(type);
    return data ? static_cast<int>(data->levels.size()) : 0;
}

Ref<SceneObject> TrophiesService::GetTemplateTrophy(const std::string& type, int level) const {
    General::AssetLink* link = BuilderData::Instance()->GetTrophyTemplate(type, level);
    // A type and level without a template give null, which callers have to expect.
    return link ? link->GetAsset<SceneObject>() : nullptr;
}

}  // namespace Modules::UiKit::Builder
