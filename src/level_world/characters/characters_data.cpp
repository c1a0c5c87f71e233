/*
 * Finds character templates by skin, through maps of links that LinkedTemplates loads, requests
 * and unloads. Plumber skins fall back on the default plumber, while client skins give null. An
 * asynchronous request ends in the same lookup as a direct one, so the same fallback applies to
 * it.
 */
#include "level_world/characters/characters_data.h"

namespace LinkedTemplates = Drennick::LinkedTemplates;

namespace {

Ref<Character> CharacterOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponent<Character>() : nullptr;
}

}  // namespace

// A skin that has no character yet wears the default plumber's, so that winning it leads nowhere dead.
Ref<Character> CharactersData::GetCharacterTemplateByType(PlumberSkinType type) {
    // A loaded object without a Character component counts as missing too.
    if (const Ref<Character> character = CharacterOf(LinkedTemplates::Load(plumberCharacters, type))) return character;
    // The default itself has failed here, so nothing is left to fall back on.
    if (type == PlumberSkinType::Plumber) return nullptr;
    Log::Error("[CharactersData] There is no character for the skin " + EnumName(type) +
               ": the default plumber stands in");
    return CharacterOf(LinkedTemplates::Load(plumberCharacters, PlumberSkinType::Plumber));
}

Ref<Character> CharactersData::GetCharacterTemplateByType(SpeciallRoomSkinType type) {
    return CharacterOf(LinkedTemplates::Load(speciallRoomCharacters, type));
}

bool CharactersData::TryGetCharacterTemplateByTypeAsync(PlumberSkinType type,
                                                        Callback<PlumberSkinType, Ref<Character>> callback) {
    // Hands over the type that was asked for, even when the default plumber stands in.
    const auto deliver = [this, type, callback] { callback(type, GetCharacterTemplateByType(type)); };
    return LinkedTemplates::TryRequest(plumberCharacters, type, {this, deliver});
}

bool CharactersData::TryUnloadCharacterTemplateByType(PlumberSkinType type) {
    return LinkedTemplates::TryUnload(plumberCharacters, type);
}

bool CharactersData::TryUnloadCharacterTemplateByType(SpeciallRoomSkinType type) {
    return LinkedTemplates::TryUnload(speciallRoomCharacters, type);
}
