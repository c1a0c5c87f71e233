/*
 * Stages the plumber alone and lets his reaction to either result wait for the delay given by the
 * levels data. The liquid and the places passed to a finish are ignored, so all losses look alike.
 */
#include "puzzle/segments/controllers/roomless_level_controller.h"

#include "game_services/data/data_hub.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/levels/levels_data.h"

namespace Drennick::Pipes {

namespace {

float ResultDelay() {
    return Kestro::Services::DataHub::Instance()->Levels()->SegmentResultDelay();
}

}  // namespace

void RoomlessLevelController::CreateCharacters(const CharacterPlace& plumber, const CharacterPlace&) {
    SpawnPlumber(plumber);
    PlayStartStates();
}

void RoomlessLevelController::SuccessfulFinish(LiquidType, const CharacterPlace&) {
    DoDelay(ResultDelay(), [this] {
        SetState(CharactersState::SuccessfulFinish);
        PlayVoiceLine(connectSoundsMale, connectSoundsFemale);
    });
}

void RoomlessLevelController::UnsuccessfulFinish(LiquidType, const CharacterPlace&) {
    // Effects are stopped at once, and only the losing state waits for the delay.
    StopEffects(0);
    DoDelay(ResultDelay(), [this] { SetState(CharactersState::FireOnFinish); });
}

void RoomlessLevelController::Dispose() {
    DestroyActiveEffect();
}

}  // namespace Drennick::Pipes
