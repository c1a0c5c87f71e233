/*
 * Gathers a snapshot of what the game shows, and finds the pieces that can be touched. ViewGame
 * starts from an empty view and lets three helpers fill in the flow state, the interface and the
 * level; each leaves its fields unset when its source is not there yet. PlayTargets takes such a
 * snapshot first and looks for pieces only while the segment is active. Nothing is kept between
 * calls, so each result holds for the moment of the call.
 */
#include "playtest/game_view.h"

#include "engine/render/camera.h"
#include "engine/ui/input/pointer_router.h"
#include "game_services/boot/game_manager.h"
#include "game_services/levels/level.h"
#include "game_services/levels/level_service.h"
#include "game_services/player/player_data_service.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/input_manager.h"
#include "level_world/sand_liquid/level_sand_handler.h"
#include "puzzle/hoses/hose_connector.h"
#include "puzzle/segments/level_segment_base.h"
#include "puzzle/segments/levels/reference_level.h"
#include "puzzle/valves_pins/pin_stick_handler.h"
#include "puzzle/valves_pins/valve_handler.h"
#include "ui/core/ui_manager.h"
#include "ui/flow/flow_sequencer.h"

namespace Playtest {

namespace {

// Called before the game has booted too, so a missing manager, a sequencer of another type and a
// missing current state all leave the state unset.
void ViewFlow(GameView& view) {
    const Ref<Kestro::Services::GameManager> game = Kestro::Services::GameManager::InstanceIfExist();
    const auto sequencer = game ? game->Sequencer().As<Modules::UiKit::FlowSequencer>() : nullptr;
    if (!sequencer || !sequencer->CurrentState()) return;
    view.state = sequencer->CurrentState()->StateAlias;
}

void ViewUi(GameView& view) {
    const Ref<Modules::UiKit::UiManager> ui = Modules::UiKit::UiManager::Instance();
    if (!ui) return;
    if (const auto screen = ui->ScreenManager()->ActiveItem()) view.screen = screen->ItemType().name;
    for (const auto& popup : ui->PopupManager()->ActiveItems()) view.popups.push_back(popup->ItemType().name);
}

void ViewLevel(GameView& view) {
    // Without a game manager the services hub is not asked for, and all level fields keep their
    // defaults.
    if (!Kestro::Services::GameManager::InstanceIfExist()) return;
    const Ref<Kestro::Services::LevelService> levels = Kestro::Services::ServicesHub::Instance()->LevelService();
    // Indices count from 0 and the view from 1. This one is set even when no level is loaded,
    // unlike `level` below.
    view.playerLevel = levels->CurrentGlobalLevelIndex() + 1;
    view.mostPlayerLevel = Kestro::Services::IPlayerDataService::MostLevel;
    const Ref<Kestro::Services::Level> level = levels->ActiveLevel();
    if (!level) return;
    view.level = levels->CurrentGlobalLevelIndex() + 1;
    if (!level->ActiveSegment()) return;
    view.segment = level->CurrentSegmentIndex() + 1;
    // The index is used only once an active segment is known; at() throws if the list of paths is
    // shorter.
    view.segmentPath = level->Reference()->SegmentPaths().at(static_cast<std::size_t>(level->CurrentSegmentIndex()));
    view.isSegmentActive = level->ActiveSegment()->IsSegmentActive();
    const Ref<Camera> camera = Camera::Main();
    // Sizes are compared with a tolerance of 0.001, as floats that have been animated seldom match
    // exactly.
    view.isSegmentFramed =
        camera && std::abs(camera->OrthographicSize() - level->ActiveSegment()->PlayOrthoSize()) < 1e-3f;
}

// Adds the pieces of one type whose own position is on the screen and whose touch would go to the
// input manager. Only that single point is tested, so a piece with its position covered is left
// out even if its edge is free.
template <class Piece>
void AddReachable(std::vector<PlayTarget>& targets, const Camera& camera) {
    for (const Ref<Piece>& piece : FindObjectsOfType<Piece>()) {
        const Vector3 point = camera.WorldToScreenPoint(piece->GetTransform()->Position());
        const Vector2 position(point);
        // The far edges are exclusive: on a screen 1080 wide, x = 0 is on it and x = 1080 is not.
        const bool isOnScreen = point.z > 0 && position.x >= 0 && position.y >= 0 && position.x < Screen::Size().x &&
                                position.y < Screen::Size().y;
        if (!isOnScreen) continue;
        const Ref<SceneObject> receiver = ReceiverAt(position);
        if (receiver && receiver->GetComponent<Drennick::InputManager>())
            targets.push_back({piece->GetObject(), position});
    }
}

}  // namespace

std::vector<PlayTarget> PlayTargets() {
    std::vector<PlayTarget> targets;
    const Ref<Camera> camera = Camera::Main();
    if (!camera || !ViewGame().isSegmentActive) return targets;
    AddReachable<Drennick::Pipes::HoseConnector>(targets, *camera);
    AddReachable<Drennick::LevelSandHandler>(targets, *camera);
    AddReachable<ValveHandler>(targets, *camera);
    AddReachable<PinStickHandler>(targets, *camera);
    return targets;
}

GameView ViewGame() {
    GameView view;
    ViewFlow(view);
    ViewUi(view);
    ViewLevel(view);
    return view;
}

}  // namespace Playtest
