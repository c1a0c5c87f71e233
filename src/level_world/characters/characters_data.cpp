#include "level_world/characters/characters_data.h"

namespace LinkedTemplates = Drennick::LinkedTemplates;

namespace {

Ref<Character> CharacterOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<Character>() : nullptr;
}

}  // namespace

Ref<Character> CharactersData::GetCharacterTemplateByType(PlumberSkinType type) {
    return CharacterOf(LinkedTemplates::Load(plumberCharacters, type));
}

Ref<Character> CharactersData::GetCharacterTemplateByType(SpeciallRoomSkinType type) {
    return CharacterOf(LinkedTemplates::Load(speciallRoomCharacters, type));
}

bool CharactersData::TryGetCharacterTemplateByTypeAsync(PlumberSkinType type,
                                                        Callback<PlumberSkinType, Ref<Character>> callback) {
    const auto deliver = [this, type, callback] { callback(type, GetCharacterTemplateByType(type)); };
    return LinkedTemplates::TryRequest(plumberCharacters, type, {this, deliver});
}

bool CharactersData::TryUnloadCharacterTemplateByType(PlumberSkinType type) {
    return LinkedTemplates::TryUnload(plumberCharacters, type);
}

bool CharactersData::TryUnloadCharacterTemplateByType(SpeciallRoomSkinType type) {
    return LinkedTemplates::TryUnload(speciallRoomCharacters, type);
}
