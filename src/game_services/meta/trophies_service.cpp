/*
 * Keeps two levels for a trophy in the preference store: the one earned and the one the lobby has
 * shown. IncrementLevelTrophy raises the earned level alone, so the lobby lags behind until
 * EqualizeLevelTrophy copies one over the other. Levels are read from the store on each call and
 * not cached here.
 */
#include "game_services/meta/trophies_service.h"

#include "game_services/player/prefs_keys.h"
#include "level_world/helpers/paths.h"

namespace Kestro::Services {

using Keys = PrefsKeys::Trophy;

int TrophiesServiceImpl::GetLevelTrophy(TrophyType trophyType) const {
    return prefsService->GetInt(Keys::GetKey(trophyType));
}

void TrophiesServiceImpl::IncrementLevelTrophy(TrophyType trophyType) {
    prefsService->SetInt(Keys::GetKey(trophyType), GetLevelTrophy(trophyType) + 1);
}

Ref<SceneObject> TrophiesServiceImpl::GetTemplateTrophy(TrophyType trophyType, int level) const {
    Keys::GetKey(trophyType);  // Refuses a trophy without a key, as the other operations do.
    return Assets().LoadTemplate(Drennick::Paths::Trophies::GetObjectPath(trophyType, level));
}

bool TrophiesServiceImpl::IsMaxLevelInLobby(TrophyType trophyType) const {
    // At least, not equal: IncrementLevelTrophy sets no upper bound, so the copied level can pass
    // the maximum.
    return GetLevelTrophyInLobby(trophyType) >= Drennick::Paths::Trophies::GetMaxLevel();
}

int TrophiesServiceImpl::GetLevelTrophyInLobby(TrophyType trophyType) const {
    return prefsService->GetInt(Keys::GetTrophyInLobbyKey(trophyType));
}

void TrophiesServiceImpl::EqualizeLevelTrophy(TrophyType trophyType) {
    prefsService->SetInt(Keys::GetTrophyInLobbyKey(trophyType), GetLevelTrophy(trophyType));
}

}  // namespace Kestro::Services
