#pragma once

#include "game_services/skins/skin_types.h"
#include "game_services/themes/theme_type.h"
#include "level_world/characters/states/character_state_executor.h"

class PetController;

namespace Kestro::Services {

/// The room behind the main menu, in which the equipped plumber waits with the equipped pet.
class Lobby : public Behaviour {
public:
    /// For each visit. `None` stands for the equipped skin.
    void Initialize(PlumberSkinType plumber);
    void UpdateTheme(ThemeType type);
    /// Shows the advertising board from its first level on.
    void SwitchTvState();
    /// Takes the character and the pet away.
    void Dispose();

private:
    void OnActivated() override { SwitchTvState(); }
    void RefreshPet();
    void ReplaceCharacter(PlumberSkinType plumber);
    void IntroducePet();

    Ref<Transform> characterRoot;
    Ref<SceneObject> advertisingBoard;
    PlumberSkinType lastSkinUsed = PlumberSkinType::None;
    Ref<Character> character;
    std::shared_ptr<PetController> petController;
    Drennick::Characters::CharacterStates::CharacterStateExecutor stateExecutor;

    AUTHORED_FIELDS(Lobby, Behaviour, characterRoot, advertisingBoard);
};

}  // namespace Kestro::Services
