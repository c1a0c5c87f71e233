/*
 * Creates the equipped pet under an owner and sets its offset and scale by PetPlace, with further
 * steps for the lobby, shop and level. Creation happens only in UpdateSkin, which the constructors
 * run first, so pet stays null for a type without a template and the public operations allow for
 * that. Dispose undoes it and lets the next UpdateSkin start afresh.
 */
#include "level_world/characters/pets/pet_controller.h"

#include "engine/render/mesh_renderer.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "game_services/services_hub.h"
#include "game_services/themes/theme_influenced_object.h"
#include "level_world/characters/pets/pet.h"
#include "level_world/input_camera/layer_manager.h"
#include "level_world/objects/level_collectibles_handler.h"

using namespace Kestro::Services;
using PetPlace = PetsData::PetPlace;

namespace {
const Vector3 mirror{-1, 1, 1};
constexpr float shopFlipHeight = 0.15f;
}  // namespace

PetController::PetController(Ref<Transform> ownerTransform, PetPlace place)
    : petsData(DataHub::Instance()->Pets()), place(place), owner(std::move(ownerTransform)) {
    UpdateSkin(true);
    if (place == PetPlace::Level) AddThemeComponent();
}

PetController::PetController(const Drennick::Pipes::CharacterPlace& ownerPlace, PetPlace place)
    : PetController(ownerPlace.spawnPoint, place) {
    if (!pet) return;
    // UpdateSkin has already applied the offset, so looking left only swaps its side: an x of 0.5
    // becomes -0.5. Otherwise the position stays and the pet itself is mirrored.
    if (ownerPlace.lookSide == SpawnSide::Left) {
        pet->GetTransform()->SetLocalPosition(pet->GetTransform()->LocalPosition() * mirror);
    } else {
        MirrorPet();
    }
}

bool PetController::UpdateSkin(bool firstTime) {
    const PetType equipped = ServicesHub::Instance()->PlayerDataService()->Skins()->Pet();
    if (type == equipped) return false;
    // Has to come before the new type is stored, because Dispose resets the type to None.
    Dispose();
    type = equipped;
    const Ref<SceneObject> petTemplate = petsData->GetPetTemplateByType(type);
    // Still counts as a change, since the former pet is gone.
    if (!petTemplate) return true;

    pet = Instantiate(petTemplate, owner)->GetComponent<Pet>();
    pet->GetTransform()->SetLocalPosition(petsData->GetPetOffsetByPlace(place));
    pet->GetTransform()->SetLocalScale(Vector3(petsData->GetScaleByPlace(place)));
    pet->GetTransform()->SetRotation(Quaternion());
    if (place == PetPlace::Lobby) {
        RemoveShadow();
        // FlyAround takes the current position as its hover centre, so the offset must be set by
        // now.
        pet->FlyAround(petsData->LobbyPetTrail());
    } else if (place == PetPlace::Shop) {
        // Flips the sign of the x scale, so it must follow the scale set above, which would
        // overwrite it.
        MirrorPet();
        RemoveShadow();
        if (!firstTime) pet->BackFlip(shopFlipHeight);
    }
    return true;
}

void PetController::MirrorPet() {
    pet->GetTransform()->SetLocalScale(pet->GetTransform()->LocalScale() * mirror);
}

void PetController::BringCoins(const Drennick::LevelCollectiblesHandler& collectiblesHandler, bool firstTime) {
    if (!pet) return;
    pet->BringCoins(collectiblesHandler.GetCollectiblesByType(Drennick::LevelCollectible::CollectibleType::Coin),
                    firstTime);
}

void PetController::PlayInitAnimation() {
    if (pet) pet->PlaySpawnAnimation();
}

void PetController::LookAt(Vector3 target) {
    // The difference points from the target to the pet, so the pet's forward axis ends up facing
    // away from the target.
    if (pet) pet->GetTransform()->SetRotation(LookRotation(pet->GetTransform()->Position() - target));
}

void PetController::SetUILayer() {
    if (!pet) return;
    for (const Ref<Transform>& part : pet->GetComponentsInChildren<Transform>(true)) {
        part->GetObject()->SetLayer(Drennick::LayerManager::UiLayer());
    }
}

// Affects only the pet that exists now, so it has to be called again once UpdateSkin has replaced
// it.
void PetController::AddThemeComponent() {
    const Ref<Level> level = ServicesHub::Instance()->LevelService()->ActiveLevel();
    if (!pet || !level) return;
    for (const Ref<MeshRenderer>& renderer : pet->GetComponentsInChildren<MeshRenderer>()) {
        const auto themed = renderer->GetObject()->AddComponent<ThemeInfluencedObject>();
        themed->SetType(ThemeInfluencedObjectType::UniversalShadowItem);
        themed->UpdateComponents();
        themed->SetThemeValues(level->GetCurrentLevelThemeType());
    }
}

void PetController::RemoveShadow() {
    if (!pet) return;
    const auto renderers = pet->GetComponentsInChildren<MeshRenderer>();
    if (renderers.empty()) return;
    // Works on a copy, so other users of the shared material keep their outline. All renderers
    // then share this one copy, taken from the first of them.
    const std::shared_ptr<Material> material = renderers.front()->SharedMaterial()->Copy();
    material->SetFloat("_OutlineRange", 0);
    material->SetFloat("_OutlineRange_Z", 0);
    for (const Ref<MeshRenderer>& renderer : renderers) renderer->SetSharedMaterial(material);
}

void PetController::Dispose() {
    if (pet) Destroy(pet->GetObject());
    pet = nullptr;
    // Otherwise equipping the same pet again would show none.
    type = PetType::None;
}
