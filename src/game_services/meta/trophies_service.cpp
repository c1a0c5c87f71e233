#include "game_services/meta/trophies_service.h"

#include "game_services/player/prefs_keys.h"
#include "level_world/helpers/resource_paths.h"

namespace Kestro::Services {


using Drennick::Paths::Trophies;

int TrophiesServiceImpl::GetLevelTrophy(TrophyType trophyType) const {
    return prefsService->GetInt(PrefsKeys::Trophy::GetKey(trophyType));
}

void TrophiesServiceImpl::IncrementLevelTrophy(TrophyType trophyType) {
    prefsService->SetInt(PrefsKeys::Trophy::GetKey(trophyType), GetLevelTrophy(trophyType) + 1);
}

Ref<SceneObject> TrophiesServiceImpl::GetTemplateTrophy(TrophyType trophyType, int level) const {
    if (trophyType == TrophyType::None) throw OutOfRangeError("trophyType");
    return Assets().LoadTemplate(Trophies::GetObjectPath(trophyType, level));
}

bool TrophiesServiceImpl::IsMaxLevelInLobby(TrophyType trophyType) const {
    return GetLevelTrophyInLobby(trophyType) >= Trophies::GetMaxLevel();
}

int TrophiesServiceImpl::GetLevelTrophyInLobby(TrophyType trophyType) const {
    return prefsService->GetInt(PrefsKeys::Trophy::GetTrophyInLobbyKey(trophyType));
}

void TrophiesServiceImpl::EqualizeLevelTrophy(TrophyType trophyType) {
    prefsService->SetInt(PrefsKeys::Trophy::GetTrophyInLobbyKey(trophyType), GetLevelTrophy(trophyType));
}

}  // namespace Kestro::Services
