#pragma once

#include "game_services/skins/skin_types.h"
#include "level_world/characters/character.h"
#include "level_world/characters/face/character_emotions_settings.h"
#include "level_world/characters/linked_templates.h"

/// The template of every plumber and client, and the faces of every look.
class CharactersData : public Asset {
public:
    using PlumberSkinType = Kestro::Services::PlumberSkinType;
    using SpeciallRoomSkinType = Kestro::Services::SpeciallRoomSkinType;

    // For a skin without an entry these give nothing, or false.
    Ref<Character> GetCharacterTemplateByType(PlumberSkinType type);
    Ref<Character> GetCharacterTemplateByType(SpeciallRoomSkinType type);
    /// Calls back at once when the template is loaded already.
    bool TryGetCharacterTemplateByTypeAsync(PlumberSkinType type, Callback<PlumberSkinType, Ref<Character>> callback);
    bool TryUnloadCharacterTemplateByType(PlumberSkinType type);
    bool TryUnloadCharacterTemplateByType(SpeciallRoomSkinType type);

    Ref<SceneObject> GetGooTemplate() { return goo.link.GetAsset<SceneObject>(); }
    std::shared_ptr<CharacterEmotionsSettings> GetEmotionSettingsByCharacter(CharacterType type) const {
        return charactersEmotions.GetOr(type);
    }

private:
    Drennick::LinkedTemplates::Map<PlumberSkinType> plumberCharacters;
    Drennick::LinkedTemplates::Map<SpeciallRoomSkinType> speciallRoomCharacters;
    OrderedMap<CharacterType, std::shared_ptr<CharacterEmotionsSettings>> charactersEmotions;
    Kestro::Services::AssetLinkWrapper goo;

    AUTHORED_FIELDS(CharactersData, Asset, plumberCharacters, speciallRoomCharacters, charactersEmotions, goo);
};
