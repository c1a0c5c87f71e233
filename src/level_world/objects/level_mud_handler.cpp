/*
 * Collects the mud pieces of a segment, sorts them into patches that touch, and gives each patch
 * its own MudController. The constructor does the grouping, and Reset only passes the call on to
 * the controllers. With mud off, the pieces are destroyed and no controller is made, so Reset then
 * has nothing to do. A delayed check makes the mud blink if a piece carries a tutorial.
 */
#include "level_world/objects/level_mud_handler.h"

#include "engine/physics/2d/physics_2d.h"
#include "engine/render/renderer.h"
#include "framework/scheduler/scheduler.h"
#include "game_services/boot/game_manager.h"
#include "level_world/input_camera/layer_manager.h"
#include "level_world/objects/level_object_destruction_handler.h"
#include "puzzle/segments/tutorials/tutorial_controller.h"
#include "puzzle/valves_pins/blink_tweener.h"

namespace Drennick {

namespace {

constexpr float tutorialCheckDelay = 0.2f;

// Without a game manager mud counts as off, so a caller that runs without one must pass the flag
// itself to have mud.
bool IsMudTurnedOn() {
    const auto manager = Kestro::Services::GameManager::InstanceIfExist();
    return manager && manager->IsMudTurnedOn();
}

}  // namespace

LevelMudHandler::LevelMudHandler(const Ref<Transform>& segment) : LevelMudHandler(segment, IsMudTurnedOn()) {}

LevelMudHandler::LevelMudHandler(const Ref<Transform>& segment, bool isMudTurnedOn) {
    const int mudLayer = LayerManager::MudPhysicsLayer();
    for (const auto& piece : segment->GetComponentsInChildren<LevelObjectDestructionHandler>()) {
        if (piece->GetObject()->Layer() == mudLayer) mudPieces.push_back(piece);
    }
    if (!isMudTurnedOn) {
        for (const auto& piece : mudPieces) Destroy(piece->MainObject() ? piece->MainObject() : piece->GetObject());
        return;
    }
    Modules::General::Scheduler::Instance()->CallMethodWithDelay(this, {this, &LevelMudHandler::CheckTutorial},
                                                                 tutorialCheckDelay);
    for (MudController::Pieces& group : GroupPieces()) {
        controllers.push_back(std::make_unique<MudController>(std::move(group)));
    }
}

std::vector<MudController::Pieces> LevelMudHandler::GroupPieces() const {
    std::vector<MudController::Pieces> groups;
    // The outcome depends on the order of the pieces. In a row A, B, C where neighbours touch,
    // that order gives one group of A, B, C. The order A, C, B gives A, B, C and also C, B,
    // because C is in no group yet when its turn comes.
    for (const Ref<LevelObjectDestructionHandler>& piece : mudPieces) {
        auto group = std::ranges::find_if(groups, [&](const auto& found) { return std::ranges::count(found, piece); });
        // The insertion may move the groups in memory, so the iterator is taken from its result.
        if (group == groups.end()) group = groups.insert(groups.end(), {piece});
        const auto collider = piece->GetComponent<Collider2D>();
        if (!collider) continue;
        // Touching pieces join the group; a piece may thus belong to several.
        for (const Ref<Collider2D>& other :
             Physics2D::OverlapCollider(*collider, LayerManager::MudPhysicsLayerMask())) {
            for (const auto& neighbour : other->GetComponents<LevelObjectDestructionHandler>()) {
                if (!std::ranges::count(*group, neighbour)) group->push_back(neighbour);
            }
        }
    }
    return groups;
}

void LevelMudHandler::Reset() {
    for (const auto& controller : controllers) controller->Reset();
}

void LevelMudHandler::CheckTutorial() {
    const auto hasTutorial = [](const auto& piece) {
        return piece && piece->template GetComponent<Pipes::TutorialController>();
    };
    // One tutorial is enough to make all the mud of the segment blink; without one, none of it
    // does.
    if (std::ranges::none_of(mudPieces, hasTutorial)) return;
    for (const Ref<LevelObjectDestructionHandler>& piece : mudPieces) {
        if (!piece) continue;
        tutorial = piece->GetComponent<Pipes::TutorialController>();
        const auto blink = piece->GetObject()->AddComponent<Pipes::BlinkTweener>();
        blink->Initialize(piece->GetComponentInChildren<Renderer>()->GetObject());
        blink->StartBlinkEffect();
        if (tutorial) tutorial->PlayMudTutorial();
    }
}

}  // namespace Drennick
