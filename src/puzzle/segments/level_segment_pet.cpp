/*
 * Decides whether a pet joins the segment and brings it on when the segment is activated. The pet
 * is created during Initialize and waits; ActivatePet then either sends it straight for the coins
 * or, on its first appearance in the game, has the camera introduce it. The introduction is one
 * sequence owned by the segment, which DisposeSegment can therefore cut short.
 */
#include "engine/render/camera.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "game_services/services_hub.h"
#include "level_world/characters/pets/pet_controller.h"
#include "level_world/objects/level_collectibles_handler.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment.h"
#include "puzzle/segments/levels/levels_data.h"

namespace Drennick::Pipes {

namespace {

constexpr float petZoomSize = 10;

Ref<Kestro::Services::IPlayerDataService> PlayerData() {
    return ServicesHub::Instance()->PlayerDataService();
}

/// Tweens a camera's orthographic size.
Tween TweenSize(const Owner& owner, const Ref<Camera>& camera, float size, float duration) {
    return Tween::To(
               owner, [camera] { return camera->OrthographicSize(); },
               [camera](float value) { camera->SetOrthographicSize(value); }, size, duration)
        .SetEase(Ease::OutSine);
}

/// The game camera and, when it has one, the first camera below it.
std::vector<Ref<Camera>> GameCameras() {
    std::vector<Ref<Camera>> cameras{GameCamera()};
    // The search may return the game camera itself, so the first different one is taken; without
    // one the list holds a single camera.
    for (const auto& camera : cameras.front()->GetComponentsInChildren<Camera>()) {
        if (camera != cameras.front()) return {cameras.front(), camera};
    }
    return cameras;
}

}  // namespace

bool LevelSegment::ShouldShowPet() const {
    const auto& level = GetLevel();
    if (PlayerData()->Skins()->Pet() == Kestro::Services::PetType::None) return false;
    if (level->SpecialMechanicType() == SpecialMechanicsType::Sand) return false;
    return level->CollectiblesHandler() && level->CollectiblesHandler()->HasHiddenItems();
}

const CharacterPlace& LevelSegment::PetOwnerPlace() const {
    // In a thief level the plumber's place belongs to the guard, so the pet stands with the girl's
    // place instead.
    return GetLevel()->Reference()->LevelSpecialType == LevelContentType::Thief ? girlSpawnPoint : plumberSpawnPoint;
}

void LevelSegment::CreatePet() {
    // Otherwise the controller stays null, which ActivatePet and DisposeSegment both allow for.
    if (ShouldShowPet()) petController = std::make_shared<PetController>(PetOwnerPlace(), PetsData::PetPlace::Level);
}

void LevelSegment::ActivatePet() {
    // Asked again because the chosen pet or the hidden items may have changed since the pet was
    // created.
    if (!petController || !ShouldShowPet()) return;
    if (!PlayerData()->IsFirstPetAppiaringInGame())
        return petController->BringCoins(*GetLevel()->CollectiblesHandler(), false);
    IntroducePet();
}

void LevelSegment::IntroducePet() {
    // Cleared before the sequence starts, so an introduction that is cut short is not repeated.
    PlayerData()->SetIsFirstPetAppiaringInGame(false);
    const auto cameras = GameCameras();
    const Ref<Transform> camera = cameras.front()->GetTransform();
    // Read before the camera moves; it is the point to return to, and its z keeps the close-up at
    // the same depth.
    const Vector3 home = camera->Position();
    const CharacterPlace& owner = PetOwnerPlace();
    Vector3 offset = Kestro::Services::DataHub::Instance()->Pets()->GetPetOffsetByPlace(PetsData::PetPlace::Level);
    // Mirrors the offset for an owner who looks right. With an offset of 2 and the owner at x 5,
    // the camera goes to 7 instead of 3.
    if (owner.lookSide == SpawnSide::Right) offset.x = -offset.x;
    const Vector3 ownerPosition = owner.spawnPoint->Position();
    const Vector3 closeUp{ownerPosition.x - offset.x, ownerPosition.y + offset.y, home.z};

    // The callbacks hold their own share of the pet, so it stays alive for them even if
    // petController is cleared.
    const auto pet = petController;
    const Sequence sequence = Tween::NewSequence(this);
    sequence.SetTarget(this);
    sequence.Append(Tween::Position(this, camera, closeUp, 1).SetEase(Ease::OutBack));
    sequence.InsertCallback(0.6f, [pet] {
        PlaySound("pet_ingame_respawn");
        pet->PlayInitAnimation();
    });
    for (const auto& each : cameras) sequence.Join(TweenSize(this, each, petZoomSize, 0.7f));
    sequence.InsertCallback(0.7f, [this, pet] { pet->BringCoins(*GetLevel()->CollectiblesHandler(), true); });
    // The move in lasts 1 second and the hold another, so the way back starts at 2 seconds and
    // ends at 2.7.
    sequence.AppendInterval(1);
    sequence.Append(Tween::Position(this, camera, home, 0.7f).SetEase(Ease::OutSine));
    for (const auto& each : cameras) sequence.Join(TweenSize(this, each, PlayOrthoSize(), 0.7f));
}

}  // namespace Drennick::Pipes
