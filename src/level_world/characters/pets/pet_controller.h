#pragma once

#include "level_world/characters/pets/pets_data.h"
#include "puzzle/segments/character_place.h"

class Pet;
namespace Drennick {
class LevelCollectiblesHandler;
}

/// Keeps the equipped pet beside an owner. With no pet equipped, all its operations do nothing.
class PetController : public Object {
public:
    PetController(Ref<Transform> ownerTransform, PetsData::PetPlace place);
    /// The pet sits behind the character of that place, and faces the same way.
    PetController(const Drennick::Pipes::CharacterPlace& ownerPlace, PetsData::PetPlace place);

    /// Whether the pet had to be replaced.
    bool UpdateSkin(bool firstTime);
    void BringCoins(const Drennick::LevelCollectiblesHandler& collectiblesHandler, bool firstTime);
    void PlayInitAnimation();
    void LookAt(Vector3 target);
    void SetUILayer();
    void AddThemeComponent();
    void RemoveShadow();
    void Dispose();

private:
    void MirrorPet();

    std::shared_ptr<PetsData> petsData;
    PetsData::PetPlace place;
    Ref<Transform> owner;
    Kestro::Services::PetType type = Kestro::Services::PetType::None;
    Ref<Pet> pet;
};
