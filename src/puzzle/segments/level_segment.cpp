/*
 * Plays a segment that is decided by the first liquid to reach one of its targets. Initialize
 * wires the water's report of a reached target to OnFinalPipeConnected, which judges the liquid,
 * has the result controller stage the outcome and then calls Complete. The hasCompleted flag
 * closes the segment to later reports until ResetSegment opens it again. The result controller
 * works on the characters' spawner and state, so the two are torn down and rebuilt together,
 * controller first on the way out and last on the way in.
 */
#include "puzzle/segments/level_segment.h"

#include "framework/extensions/string_extension.h"
#include "framework/persistence/custom_player_prefs.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "level_world/characters/pets/pet_controller.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "level_world/objects/level_mud_handler.h"
#include "level_world/objects/level_object_destruction_handler.h"
#include "puzzle/pipes/pipes_controller.h"
#include "puzzle/pipes/pump.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/controllers/gas_level_controller.h"
#include "puzzle/segments/controllers/kitchen_level_controllers.h"
#include "puzzle/segments/controllers/laboratory_level_controller.h"
#include "puzzle/segments/controllers/pig_level_controller.h"
#include "puzzle/segments/controllers/plumber_level_controller.h"
#include "puzzle/segments/controllers/roomless_level_controller.h"
#include "puzzle/segments/controllers/thief_level_controller.h"
#include "puzzle/segments/levels/levels_data.h"
#include "puzzle/segments/markers.h"

namespace Drennick::Pipes {

namespace {

/// The camera rests this far above a room's marker.
constexpr float roomZoomRise = 4.5f;
/// The camera's size on a pump.
constexpr float pumpZoomSize = 7;
/// The aspect that a room's size is made for.
constexpr float referenceAspect = 0.5625f;

/// The lower-cased part after the first "_", which tells rooms apart across all levels.
std::string ZoomKeyPart(const std::string& name) {
    // "Level7_Attic" and "Room_attic" both give "attic" and so share one key; a name without an
    // underscore is used whole.
    const auto parts = Modules::General::StringExtension::Split(name, "_");
    return Modules::General::StringExtension::LowerCase(parts.size() > 1 ? parts[1] : name);
}

/// Whether the key was unset; it is set from now on.
bool TakeOnce(const std::string& key) {
    using Modules::General::CustomPlayerPrefs;
    // Asking spends the key, so callers put this test after the others: a missing room must not
    // use up its one showing.
    if (CustomPlayerPrefs::GetBool(key)) return false;
    CustomPlayerPrefs::SetBool(key, true);
    return true;
}

}  // namespace

// Components and subscriptions are added here once per segment. ResetSegment therefore doesn't
// come back through this method, which would add a second PipesController and subscribe the
// handlers again.
void LevelSegment::Initialize(const Ref<Kestro::Services::Level>& owner, std::string segmentId) {
    LevelSegmentBase::Initialize(owner, std::move(segmentId));
    pipesController = GetObject()->AddComponent<PipesController>();
    pipesController->OnHoseConnected.Add(this, &LevelSegment::StopDragTutorial);

    waterEffectController = GetComponent<WaterEffectController>();
    if (!waterEffectController) waterEffectController = GetObject()->AddComponent<WaterEffectController>();
    // Subscribed before the water and the pipes are initialized, so a target reported during their
    // setup is not lost.
    waterEffectController->OnFinalPipeConnected.Add(this, &LevelSegment::OnFinalPipeConnected);
    waterEffectController->Initialize(pipesController, firstConnector, finalConnectorsList, isAllConnectorsRequire,
                                      isRoomless);
    pipesController->Initialize();

    // Needs the spawner and the state that the base call above has made.
    CreateResultsController();
    mudHandler = std::make_shared<LevelMudHandler>(GetTransform());
    CreatePet();
    WatchSand();
}

template <class Controller>
std::shared_ptr<BaseLevelController> LevelSegment::MakeController() {
    // The controller gets the spawner as a bare pointer and doesn't keep it alive; it has to be
    // disposed before DisposeCharacters and made anew after InitCharacters.
    return std::make_shared<Controller>(this, SegmentCharactersState(), characterSpawner.get());
}

void LevelSegment::CreateResultsController() {
    const LevelContentType kind = GetLevel()->Reference()->LevelSpecialType;
    // Being roomless outranks the level's kind: a roomless Fire segment gets the roomless staging,
    // and a kind that ControllerOfKind doesn't know is an error only when the segment has a room.
    levelResultsController = isRoomless ? MakeController<RoomlessLevelController>() : ControllerOfKind(kind);
    if (!levelResultsController) {
        throw ContentError(
            fmt::format("The segment {} has a room, and nothing stages a room of a {} level", Id(), EnumName(kind)));
    }
    levelResultsController->CreateCharacters(plumberSpawnPoint, girlSpawnPoint);
    levelResultsController->StartLevel();
}

std::shared_ptr<BaseLevelController> LevelSegment::ControllerOfKind(LevelContentType kind) {
    switch (kind) {
        case LevelContentType::Thief:
            return MakeController<ThiefLevelController>();
        case LevelContentType::Fire:
            return MakeController<FireLevelController>();
        case LevelContentType::BBQ:
            return MakeController<BbqLevelController>();
        case LevelContentType::Gas:
            return MakeController<GasLevelController>();
        case LevelContentType::Bathroom:
            return MakeController<PlumberLevelController>();
        case LevelContentType::Pig:
            // Built by hand because MakeController passes three arguments and this staging needs
            // the third character's place as well.
            return std::make_shared<PigLevelController>(this, SegmentCharactersState(), characterSpawner.get(),
                                                        thirdSpawnPoint);
        case LevelContentType::Lab:
            return MakeController<LaboratoryLevelController>();
        default:
            return nullptr;
    }
}

void LevelSegment::Activate() {
    // The base ignores a repeated call too, but doesn't report it; without this test a second call
    // would send the pet out again.
    if (IsSegmentActive()) return;
    LevelSegmentBase::Activate();
    ActivatePet();
}

// Sorts a reached target into three outcomes. With a target that accepts only Petrol, petrol wins
// and fire loses at the girl's place, breaking the pumps at that connector. A target that accepts
// None loses at the plumber's place.
void LevelSegment::OnFinalPipeConnected(Ref<BaseConnector> connector) {
    // The first result stands: a later target must not turn a loss into a win, nor change the liquid.
    if (hasCompleted) return;
    const LiquidList* accepted = finalConnectorsList.Find(connector);
    // A connector that is not among the targets decides nothing and leaves the segment open.
    if (!accepted) return;

    const LiquidType liquid = connector->Liquid();
    // None in the list outranks its other entries: such a target loses even to a liquid that the
    // list also names.
    isPlumberFail = Holds(*accepted, LiquidType::None);
    if (isPlumberFail) {
        levelResultsController->UnsuccessfulFinish(LiquidType::None, plumberSpawnPoint);
        return Complete(false, liquid);
    }

    const bool isSuccess = Holds(*accepted, liquid);
    if (isSuccess) {
        levelResultsController->SuccessfulFinish(liquid, girlSpawnPoint);
    } else {
        levelResultsController->UnsuccessfulFinish(liquid, girlSpawnPoint);
        BreakPumpsAt(connector);
    }
    Complete(isSuccess, liquid);
}

// Only pumps among the connected pipes that own this very connector break; pumps elsewhere in the
// network stay whole.
void LevelSegment::BreakPumpsAt(const Ref<BaseConnector>& connector) {
    for (const Ref<Pipe>& pipe : pipesController->ConnectedPipes()) {
        const auto pump = pipe.As<Pump>();
        if (pump && std::ranges::find(pump->Connectors(), connector) != pump->Connectors().end()) pump->Break();
    }
}

void LevelSegment::Complete(bool isSuccessfullyCompleted, LiquidType liquidType) {
    // Set before the base raises OnComplete, so that a target reached while listeners run is
    // already ignored.
    hasCompleted = true;
    finalLiquidType = liquidType;
    const auto takesFireAndPetrol = [](const auto& target) {
        return Holds(target.second, LiquidType::Fire) && Holds(target.second, LiquidType::Petrol);
    };
    // Looks at all targets, not just the one reached. If one of them takes both fire and petrol, a
    // win with petrol is recorded as Fire in FinalLiquid(); a loss keeps the liquid that arrived.
    if (isSuccessfullyCompleted && std::ranges::any_of(finalConnectorsList, takesFireAndPetrol)) {
        finalLiquidType = LiquidType::Fire;
    }
    LevelSegmentBase::Complete(isSuccessfullyCompleted, liquidType);
}

void LevelSegment::SetInitConnector(const Ref<BaseConnector>& connector) {
    firstConnector = connector;
    // Before Initialize there is no water controller yet; the connector stored above is then
    // handed over by Initialize.
    if (waterEffectController) waterEffectController->initialConnector = connector;
}

Ref<Transform> LevelSegment::LiquidContainer() {
    if (liquidContainer) return liquidContainer;
    const Ref<SceneObject> effect = Effects()->LoadVFXLiquidContainer();
    // Without a loaded effect a plain empty object serves as the parent, so callers get a
    // container either way.
    const Ref<SceneObject> container =
        effect ? Instantiate(effect, GetTransform()) : SceneObject::Create("LiquidContainer", GetTransform());
    return liquidContainer = container->GetTransform();
}

std::optional<Vector3> LevelSegment::ZoomTargetPosition(std::optional<float>& orthoSize) {
    if (!shouldPreZoomFinalObject) return std::nullopt;
    // The pump has precedence; the room gets its turn when there is no pump or the pump was shown
    // before.
    if (const auto target = PumpZoomTarget(orthoSize)) return target;
    return RoomZoomTarget(orthoSize);
}

std::optional<Vector3> LevelSegment::PumpZoomTarget(std::optional<float>& orthoSize) {
    const Ref<Pump> pump = GetComponentInChildren<Pump>();
    if (!pump) return std::nullopt;
    orthoSize = pumpZoomSize;
    const Ref<Transform> parent = pump->GetTransform()->Parent();
    // The parent's name, where there is one, makes the key, so pumps under parents of the same
    // name count as one.
    const std::string name = parent ? parent->GetObject()->Name() : pump->GetObject()->Name();
    if (!TakeOnce("pump_" + ZoomKeyPart(name))) return std::nullopt;
    return pump->GetTransform()->Position();
}

std::optional<Vector3> LevelSegment::RoomZoomTarget(std::optional<float>& orthoSize) {
    const Ref<RoomMarker> room = GetComponentInChildren<RoomMarker>();
    if (!room || !TakeOnce("room_" + ZoomKeyPart(room->GetObject()->Name()))) return std::nullopt;
    const float size = room->OrthoSize();
    // With a size of 15, an aspect of 0.5625 gives 10 and a narrower 0.45 gives 12.5. An aspect of
    // 1 would give 5.625 and is held at the lower bound of 7.5; the upper bound is the full 15.
    const float wanted = (size - 5) * (referenceAspect / Screen::Aspect());
    orthoSize = std::clamp(wanted, (size - 5) * 0.75f, size);
    return room->GetTransform()->Position() + Vector3(0, roomZoomRise, 0);
}

// The null tests let this run on a segment that was never initialized or is already disposed. The
// characters go last, after the controllers that use them.
void LevelSegment::DisposeSegment() {
    StopDragTutorial();
    if (levelResultsController) levelResultsController->Dispose();
    if (petController) petController->Dispose();
    levelResultsController = nullptr;
    mudHandler = nullptr;
    petController = nullptr;
    // The staging's delayed calls and the pet's camera moves end with the attempt.
    Tween::KillByTarget(this);
    // The pet's introduction captures this segment in its callbacks, so it must not play on after
    // the attempt.
    Tween::KillByOwner(this);
    DisposeCharacters();
}

void LevelSegment::ResetSegment() {
    // The old staging's effects go with it, and the segment can be finished again.
    if (levelResultsController) levelResultsController->Dispose();
    hasCompleted = false;
    DisposeCharacters();
    // The new spawner has to exist before CreateResultsController, which hands it to the new
    // staging.
    InitCharacters();
    CreateResultsController();
    for (const auto& destructible : GetComponentsInChildren<LevelObjectDestructionHandler>(true)) destructible->Reset();
    if (mudHandler) mudHandler->Reset();
    pipesController->ResetPipes();
    waterEffectController->Reset();
    waterEffectController->TryStopLiquidSound();
}

}  // namespace Drennick::Pipes
