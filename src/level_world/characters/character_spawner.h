#pragma once

#include "level_world/characters/character.h"
#include "puzzle/segments/character_place.h"

namespace Drennick::Characters {

using Kestro::Services::PlumberSkinType;
using Kestro::Services::SpeciallRoomSkinType;
using Pipes::CharacterPlace;

/// One spawned character.
struct CharacterInfo {
    RoleInLevel role = RoleInLevel::Plumber;
    Ref<Character> character;  ///< The goo has none.
    Ref<SceneObject> sceneObject;
    PlumberSkinType plumberSkinType = PlumberSkinType::None;
    SpeciallRoomSkinType specialRoomSkinType = SpeciallRoomSkinType::None;
};

/// Creates the characters of one segment, and keeps them in the order in which they came.
class CharacterSpawner : public Object {
public:
    const std::vector<CharacterInfo>& CharacterInfos() const { return characters; }

    void SpawnCharacter(RoleInLevel roleInLevel, PlumberSkinType plumberSkinType, const CharacterPlace& characterPlace);
    void SpawnCharacter(RoleInLevel roleInLevel, SpeciallRoomSkinType roomSkinType,
                        const CharacterPlace& characterPlace);
    /// The role `Goo` covers the first `Girl`.
    void SpawnCharacter(RoleInLevel roleInLevel, const Ref<SceneObject>& characterObject,
                        const CharacterPlace& characterPlace);
    /// Only the instance: it gets no record.
    Ref<SceneObject> SpawnCharacter(RoleInLevel roleInLevel, const CharacterPlace& characterPlace,
                                    const Ref<SceneObject>& characterObject, Ref<Character>& newCharacter);
    static CharacterInfo CreateCHaracterInfo(RoleInLevel roleInLevel, Ref<SceneObject> obj, Ref<Character> newCharacter,
                                             PlumberSkinType plumberSkinType = PlumberSkinType::None,
                                             SpeciallRoomSkinType roomSkinType = SpeciallRoomSkinType::None) {
        return {roleInLevel, std::move(newCharacter), std::move(obj), plumberSkinType, roomSkinType};
    }

    /// Swaps the plumber for one in the equipped skin. The callback gets the old one before it is destroyed.
    void ReloadPlumberSkin(Callback<Ref<Character>> onDeleteCharacter);
    void Dispose();

private:
    CharacterInfo* Find(RoleInLevel role);

    std::vector<CharacterInfo> characters;
};

}  // namespace Drennick::Characters
