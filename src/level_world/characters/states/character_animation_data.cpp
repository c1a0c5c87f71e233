/*
 * Looks up a state's record and returns a copy, which callers such as the idle voice loop can keep
 * for later.
 */
#include "level_world/characters/states/character_animation_data.h"

#include "framework/logging/custom_debug.h"

namespace Drennick::Characters::CharacterStates {

CharacterAnimationData::StateData CharacterAnimationData::GetDataByState(CharactersState state) const {
    if (const StateData* data = stateDatas.Find(state)) return *data;
    // Logs and goes on, so one missing record does not stop the loop over a segment's other
    // characters.
    Modules::General::CustomDebug::LogError("State not implemented - " + EnumName(state));
    return stateDatas.GetOr(CharactersState::LevelStart);
}

}  // namespace Drennick::Characters::CharacterStates
