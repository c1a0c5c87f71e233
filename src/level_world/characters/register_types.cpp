/*
 * Adds the behaviours and data assets of characters, faces, pets and a few widgets to a
 * TypeRegistry in a single call. Those that declare AUTHORED_FIELDS, such as Pet, PetsData and
 * SightController, are listed here, whereas PetController, which is built in code through
 * constructors with arguments, is not.
 */
#include "level_world/characters/register_types.h"

#include "level_world/characters/character_animation_controller.h"
#include "level_world/characters/character_effects.h"
#include "level_world/characters/character_extra_assets.h"
#include "level_world/characters/characters_data.h"
#include "level_world/characters/face/character_emotions_controller.h"
#include "level_world/characters/face/sight_controller.h"
#include "level_world/characters/goo_behaviour.h"
#include "level_world/characters/meta/meta_characters_controller.h"
#include "level_world/characters/meta/pipe_skin_controller.h"
#include "level_world/characters/pets/pet.h"
#include "level_world/characters/pets/pets_data.h"
#include "level_world/widgets/animation_bool.h"
#include "level_world/widgets/masks_handler.h"
#include "level_world/widgets/menu_progress_level_item.h"
#include "level_world/widgets/spinner.h"

namespace Drennick {

void RegisterCharacterTypes(TypeRegistry& types) {
    using namespace Characters;
    types.Add<CharactersData, Character, CharacterExtraAssets, GooBehaviour>();
    types.Add<CharacterStates::CharacterAnimationData, CharacterLobbyData>();
    types.Add<CharacterAnimationController, AnimationStateController, CharacterRobberVfxTrigger, AnimatorVfxStarter>();
    types.Add<CharacterEmotionsController, CharacterEmotionsSettings, SightController>();
    // PipeSkinController lives in Drennick::Upgrade, so it needs its qualifier, while GooBehaviour
    // is found through the using directive for Characters.
    types.Add<MetaCharactersController, Upgrade::PipeSkinController, PetsData, Pet>();
    types.Add<AnimationBool, MasksHandler, Spinner>();
    types.Add<MenuProgressLevelItem>();
}

}  // namespace Drennick
