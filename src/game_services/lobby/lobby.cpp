/*
 * Fills the lobby with a character and a pet, and keeps both between visits until another skin is
 * wanted or the lobby has been disposed of. The skin and the pet are read from the player's data,
 * the character's template from the characters data. A visit refreshes the pet, replaces the
 * character if needed, introduces a new pet, starts the character's state and last resets the
 * camera.
 */
#include "game_services/lobby/lobby.h"

#include "advertising/manager/ad_rules.h"
#include "game_services/boot/game_manager.h"
#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "game_services/themes/theme_influenced_object.h"
#include "level_world/characters/characters_data.h"
#include "level_world/characters/pets/pet_controller.h"
#include "level_world/input_camera/camera_tweener.h"

namespace Kestro::Services {

namespace {

Ref<IPlayerDataService> Player() {
    return ServicesHub::Instance()->PlayerDataService();
}

bool HasPet() {
    return Player()->Skins()->Pet() != PetType::None;
}

}  // namespace

void Lobby::Initialize(PlumberSkinType plumber) {
    // On the first visit there is no pet controller yet, so this does nothing, and
    // ReplaceCharacter makes one below.
    RefreshPet();
    if (plumber == PlumberSkinType::None) plumber = Player()->Skins()->PlumberSkin();
    // The skin alone is not enough to go by: Dispose removes the character but leaves
    // `lastSkinUsed` as it was.
    if (plumber != lastSkinUsed || !character) ReplaceCharacter(plumber);
    // This must follow ReplaceCharacter, which creates the controller that the introduction plays
    // through.
    if (HasPet() && Player()->IsFirstPetAppiaringInLobby()) IntroducePet();
    if (const auto& data = character->LobbyData()) {
        stateExecutor.Execute(data->info, character, 2, nullptr, CharactersState::None);
    }
    // The lobby can be set up without a game manager, in which case the camera is left alone.
    if (const auto manager = GameManager::InstanceIfExist()) manager->CameraTweener()->ResetCamera();
}

void Lobby::RefreshPet() {
    if (!petController) return;
    if (HasPet()) {
        petController->UpdateSkin(false);
    } else {
        petController->Dispose();
    }
}

void Lobby::ReplaceCharacter(PlumberSkinType plumber) {
    Dispose();
    character = Instantiate(DataHub::Instance()->Characters()->GetCharacterTemplateByType(plumber), characterRoot);
    lastSkinUsed = plumber;
    petController = std::make_shared<PetController>(characterRoot, PetsData::PetPlace::Lobby);
}

void Lobby::IntroducePet() {
    ServicesHub::Instance()->Sounds()->Play("pet_icon_respawn");
    petController->PlayInitAnimation();
    // Clearing the flag keeps the introduction from playing again on the next visit.
    Player()->SetIsFirstPetAppiaringInLobby(false);
}

void Lobby::UpdateTheme(ThemeType type) {
    for (const auto& themed : GetComponentsInChildren<ThemeInfluencedObject>()) themed->SetThemeValues(type);
}

void Lobby::SwitchTvState() {
    const int firstLevel = DataHub::Instance()->AdvertisingData()->MinLevelForGadsmeBannerShowing();
    advertisingBoard->SetActive(ServicesHub::Instance()->LevelService()->CurrentGlobalLevelIndex() >= firstLevel);
}

void Lobby::Dispose() {
    if (character) Destroy(character->GetObject());
    character = nullptr;
    if (petController) petController->Dispose();
}

}  // namespace Kestro::Services
