/*
 * Runs a segment whose outcome hangs on carts instead of liquid targets. Initialize builds the
 * pipes, the water and the staging, then starts the carts; from there the carts controller drives
 * the segment through two callbacks. A filled cart moves the characters' state on and tells the
 * level, and the last one to stop leads to Complete.
 */
#include "puzzle/segments/dungeon/level_segment_dungeon.h"

#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "puzzle/pipes/pipes_controller.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "puzzle/segments/controllers/dungeon_level_controller.h"
#include "puzzle/segments/dungeon/carts_controller.h"
#include "puzzle/segments/dungeon/dungeon_data.h"

namespace Drennick::Pipes {

// The base goes first: it creates the character spawner and state that the staging takes below,
// and the id that the content errors quote.
void LevelSegmentDungeon::Initialize(const Ref<Kestro::Services::Level>& owner, std::string segmentId) {
    LevelSegmentBase::Initialize(owner, std::move(segmentId));
    pipesController = GetObject()->AddComponent<PipesController>();
    waterEffectController = GetComponent<WaterEffectController>();
    if (!waterEffectController) waterEffectController = GetObject()->AddComponent<WaterEffectController>();
    // No targets: the money runs into the carts, which end the segment themselves.
    waterEffectController->Initialize(pipesController, firstConnector, {}, false, isRoomless);
    pipesController->Initialize();

    levelResultsController =
        std::make_shared<DungeonLevelController>(this, SegmentCharactersState(), characterSpawner.get());
    levelResultsController->CreateCharacters(plumberSpawnPoint, girlSpawnPoint);
    StartCarts();
    levelResultsController->StartLevel();
    SetCanApplyPlumberZoom(true);
}

void LevelSegmentDungeon::StartCarts() {
    if (cartsTargetPoints.empty()) throw ContentError(fmt::format("The dungeon segment {} has no cart stop", Id()));
    cartsController = GetObject()->AddComponent<CartsController>();
    cartsController->Initialize(CartSpeed(), cartsSpawnRoot, cartsEndRoot, cartsTargetPoints, GetTransform(),
                                {this, &LevelSegmentDungeon::OnCartFilled});
    // Subscribed before the spawning starts, so that the end of the run cannot be missed.
    cartsController->OnFinalCartStopped.Add(this, &LevelSegmentDungeon::CartsController_OnFinalCartStopped);
    cartsController->StartCartsSpawn();
}

// The test in its negated form turns away 0, negative speeds and NaN alike. A journey of 6 units
// at speed 2 takes 3 seconds; at speed 0 it would have no finite duration.
float LevelSegmentDungeon::CartSpeed() const {
    const float speed = shouldUseCustomCartSpeed
                            ? customSpeed
                            : Kestro::Services::DataHub::Instance()->DungeonData()->DefaultMovementSpeed();
    // The carts' journeys take distance over speed.
    if (!(speed > 0)) throw ContentError(fmt::format("The carts of the segment {} have no speed", Id()));
    return speed;
}

// Empty until StartCarts has made the controller, so callers may ask at an early moment.
std::vector<Ref<Collider>> LevelSegmentDungeon::GetActiveCartsColliders() const {
    return cartsController ? cartsController->CartsColliders() : std::vector<Ref<Collider>>{};
}

void LevelSegmentDungeon::OnCartFilled(int index) {
    if (const auto state = SegmentCharactersState()) state->SetState(CharactersState::HoseConnected, 2);
    // Stored before the level is told, so that whoever reads CartIndex() in response gets this
    // cart and not the one before.
    cartIndex = index;
    GetLevel()->SendSegmentChange();
}

void LevelSegmentDungeon::Complete(bool isSuccessfullyCompleted, LiquidType liquidType) {
    levelResultsController->SuccessfulFinish(LiquidType::None, girlSpawnPoint);
    // Carts and water are halted before the base raises OnComplete, so listeners find them already
    // stopped.
    cartsController->StopCartsSpawn();
    waterEffectController->Reset();
    LevelSegmentBase::Complete(isSuccessfullyCompleted, liquidType);
}

void LevelSegmentDungeon::DisposeSegment() {
    // The staging's delayed calls and a cart's pending roll-out end with the attempt.
    if (levelResultsController) levelResultsController->Dispose();
    // Let go before the base disposes the characters, because the staging was given a bare pointer
    // to the spawner.
    levelResultsController = nullptr;
    if (cartsController) {
        cartsController->StopCartsSpawn();
        Tween::KillByOwner(cartsController);
    }
    LevelSegmentBase::DisposeSegment();
}

}  // namespace Drennick::Pipes
