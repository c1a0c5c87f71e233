/*
 * Creates characters from templates or given objects, records them in `characters` and destroys
 * them again. The skin overloads look up a template, pass it to the recording overload and then
 * write the skin into the new record; the recording overload in turn relies on one that only
 * instantiates. Dispose uses the recorded skins to unload templates. A goo has to be spawned after
 * the girl that it covers.
 */
#include "level_world/characters/character_spawner.h"

#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "level_world/characters/characters_data.h"
#include "level_world/characters/goo_behaviour.h"

namespace Drennick::Characters {

namespace {

std::shared_ptr<CharactersData> Data() {
    return Kestro::Services::DataHub::Instance()->Characters();
}

template <class Skin>
Ref<SceneObject> TemplateOf(Skin skin) {
    if (const Ref<Character> character = Data()->GetCharacterTemplateByType(skin)) return character->GetObject();
    // For a plumber skin this is reached only when the default plumber cannot be had either.
    throw KeyNotFoundError("There is no character for the skin " + EnumName(skin));
}

}  // namespace

void CharacterSpawner::SpawnCharacter(RoleInLevel roleInLevel, PlumberSkinType plumberSkinType,
                                      const CharacterPlace& characterPlace) {
    SpawnCharacter(roleInLevel, TemplateOf(plumberSkinType), characterPlace);
    // The call above has just appended the record, so back() is this character's.
    characters.back().plumberSkinType = plumberSkinType;
}

void CharacterSpawner::SpawnCharacter(RoleInLevel roleInLevel, SpeciallRoomSkinType roomSkinType,
                                      const CharacterPlace& characterPlace) {
    SpawnCharacter(roleInLevel, TemplateOf(roomSkinType), characterPlace);
    characters.back().specialRoomSkinType = roomSkinType;
}

void CharacterSpawner::SpawnCharacter(RoleInLevel roleInLevel, const Ref<SceneObject>& characterObject,
                                      const CharacterPlace& characterPlace) {
    Ref<Character> character;
    const Ref<SceneObject> instance = SpawnCharacter(roleInLevel, characterPlace, characterObject, character);
    characters.push_back(CreateCHaracterInfo(roleInLevel, instance, character));
}

Ref<SceneObject> CharacterSpawner::SpawnCharacter(RoleInLevel roleInLevel, const CharacterPlace& characterPlace,
                                                  const Ref<SceneObject>& characterObject,
                                                  Ref<Character>& newCharacter) {
    const Ref<SceneObject> instance = Instantiate(characterObject, characterPlace.spawnPoint);
    if (roleInLevel == RoleInLevel::Goo) {
        // Looks among the characters recorded so far; with no girl there, the goo is given null.
        const CharacterInfo* girl = Find(RoleInLevel::Girl);
        instance->AddComponent<GooBehaviour>()->SetCharacterUnderGoo(girl ? girl->sceneObject : nullptr);
    }
    newCharacter = instance->GetComponent<Character>();
    if (newCharacter) newCharacter->SetSide(characterPlace.lookSide);
    return instance;
}

void CharacterSpawner::ReloadPlumberSkin(Callback<Ref<Character>> onDeleteCharacter) {
    CharacterInfo* plumber = Find(RoleInLevel::Plumber);
    if (!plumber) return;
    const PlumberSkinType skin = Kestro::Services::ServicesHub::Instance()->PlayerDataService()->Skins()->PlumberSkin();
    // The same parent and side put the new plumber where the old one stands.
    const CharacterPlace place{plumber->sceneObject->GetTransform()->Parent(), plumber->character->Side()};
    Ref<Character> character;
    // This overload adds no record, so the vector does not grow and `plumber` stays valid. If
    // TemplateOf throws, the old plumber has not been touched yet.
    const Ref<SceneObject> instance = SpawnCharacter(RoleInLevel::Plumber, place, TemplateOf(skin), character);
    onDeleteCharacter(plumber->character);
    Destroy(plumber->sceneObject);
    *plumber = CreateCHaracterInfo(RoleInLevel::Plumber, instance, character);
}

void CharacterSpawner::Dispose() {
    for (const CharacterInfo& info : characters) {
        Destroy(info.sceneObject);
        // A record has at most one of the two skins set; the other is still None.
        Data()->TryUnloadCharacterTemplateByType(info.plumberSkinType);
        Data()->TryUnloadCharacterTemplateByType(info.specialRoomSkinType);
    }
    characters.clear();
}

CharacterInfo* CharacterSpawner::Find(RoleInLevel role) {
    // The first match in spawning order wins. The pointer leads into the vector, so a later
    // push_back or clear can invalidate it.
    const auto found = std::ranges::find(characters, role, &CharacterInfo::role);
    return found == characters.end() ? nullptr : &*found;
}

}  // namespace Drennick::Characters
