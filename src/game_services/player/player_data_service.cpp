/*
 * Holds the player data logic that goes beyond one read or write of a key. The constructor first
 * moves an old save's level over, then starts to count matches as results are prepared. Level
 * changes go through `SetCurrentLevel`, the transfer included, so the new level is stored before
 * listeners hear of it.
 */
#include "game_services/player/player_data_service.h"

namespace Kestro::Services {

PlayerDataServiceImpl::PlayerDataServiceImpl(Ref<IPrefsService> prefs, const Ref<IGameEventService>& gameEventService)
    : prefsService(std::move(prefs)), skins(prefsService) {
    TransferLegacyLevel();
    gameEventService->ResultEvents().PreparingResultEnter.Add(
        this, [this] { prefsService->SetInt(PrefsKeys::MatchesPlayed, MatchesPlayed() + 1); });
}

void PlayerDataServiceImpl::SetCurrentLevel(int value) {
    const int previous = CurrentLevel();
    prefsService->SetInt(PrefsKeys::LevelNumber, value);
    CurrentLevelChanged.Raise(previous);
}

bool PlayerDataServiceImpl::WasLevelPopupShown(Drennick::Pipes::SpecialMechanicsType specialMechanicsType) const {
    // The key's presence is the answer and its value isn't read, so a stored false would count as
    // shown.
    return prefsService->HasKey(PrefsKeys::Levels::GetLevelPopupShownKey(specialMechanicsType));
}

void PlayerDataServiceImpl::SetLevelPopupShown(Drennick::Pipes::SpecialMechanicsType specialMechanicsType) {
    prefsService->SetBool(PrefsKeys::Levels::GetLevelPopupShownKey(specialMechanicsType), true);
}

// Old saves counted every segment as a level, three to each of today's.
void PlayerDataServiceImpl::TransferLegacyLevel() {
    constexpr const char* legacyKey = "level_number";
    if (!prefsService->HasKey(legacyKey)) return;
    // An old level of 7 means six segments done, thus (7 - 1) / 3 = 2 full levels and a current
    // level of 3. The 64 bits keep the subtraction from overflowing at the lowest int.
    const int completed = static_cast<int>((std::int64_t{prefsService->GetInt(legacyKey, 1)} - 1) / 3);
    if (completed >= CurrentLevel()) SetCurrentLevel(completed + 1);
    // Goes last: a stop before this point just repeats the transfer, while later starts return at
    // the check above.
    prefsService->DeleteKey(legacyKey);
}

}  // namespace Kestro::Services
