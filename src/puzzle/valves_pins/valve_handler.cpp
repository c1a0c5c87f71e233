/*
 * Turns a group of pipes at a touch or a fitting swipe. The first touch looks up the pipe behind
 * the valve, moves its group under pipesRoot and remembers the starting angles; later steps rely
 * on that and do nothing without a pipe. Each turn frees the hoses, rotates the root, then frees
 * hoses again and marks the joints that are connected. Reset goes back to the remembered angles,
 * and the hint runs beside all this until a touch or the segment ends it.
 */
#include "puzzle/valves_pins/valve_handler.h"

#include "engine/physics/2d/collider_2d.h"
#include "game_services/boot/game_manager.h"
#include "game_services/data/data_hub.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "puzzle/hoses/corrugated_hose.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"
#include "puzzle/segments/levels/levels_data.h"
#include "puzzle/valves_pins/blink_tweener.h"

namespace Drennick::Pipes {
namespace {

constexpr const char* hintKey = "label_tutorial_tap_to_turn";
constexpr float charactersWait = 2;
constexpr float effectLife = 2;

int DrawVoiceCount() {
    return Random::Range(2, 5);
}

/// The characters cheer a turn, then calm down.
void CheerCharacters(const Owner& owner) {
    const Ref<LevelSegmentBase> segment = ActiveSegment();
    const Ref<SegmentCharactersState> characters = segment ? segment->SegmentCharactersState() : nullptr;
    if (!characters) return;
    characters->SetState(CharactersState::HoseConnected, charactersWait,
                         {owner, [characters] {
                              if (characters) characters->SetState(CharactersState::Idle, charactersWait);
                          }});
}

// Slot is looked up by type, so this struct gives the event a place of its own.
struct PipeRotatedSlot {
    Event<> event;
};

Ref<Kestro::Services::IPlayerDataService> PlayerData() {
    return ServicesHub::Instance()->PlayerDataService();
}

}  // namespace

}  // namespace Drennick::Pipes

using namespace Drennick::Pipes;

Event<>& ValveHandler::OnPipeRotated() {
    return Slot<PipeRotatedSlot>().event;
}

void ValveHandler::OnActivated() {
    if (const auto levels = Kestro::Services::DataHub::Instance()->Levels()) rotateTime = levels->RotateTime();
    // One arrow shows the turning sense; an angle of 0 counts as right.
    if (leftArrow) leftArrow->SetActive(rotateAngle < 0);
    if (rightArrow) rightArrow->SetActive(rotateAngle >= 0);
    if (tapHand) tapHand->SetActive(false);
    if (!blinkTweener) {
        blinkTweener = GetComponent<BlinkTweener>();
        if (blinkTweener && valveModel) blinkTweener->Initialize(valveModel);
    }
    connectRand = DrawVoiceCount();
}

void ValveHandler::OnStarted() {
    pipes = GetComponentsInChildren<Pipe>();
}

void ValveHandler::OnDeactivated() {
    Tween::KillByTarget(GetTransform());
    // The caption isn't a child of the valve, so it has to be removed by hand.
    hint.RemoveCaption();
}

Ref<Pipe> ValveHandler::GetPipeUnder() {
    // The ray starts at the valve and goes along the world's forward axis; hits that belong to no
    // pipe are passed over.
    for (const Utils::Hit2DTestResult& hit : hitTestProvider.Cast2D(GetTransform()->Position(), Axis::forward)) {
        if (!hit.Collider) continue;
        if (const Ref<Pipe> pipe = hit.Collider->GetComponentInParent<Pipe>()) return pipe;
    }
    return nullptr;
}

/// The first touch finds the pipe and takes its group onto the turning root.
bool ValveHandler::TakePipeUnder() {
    if (pipeUnder) return true;
    pipeUnder = GetPipeUnder();
    if (!pipeUnder) return false;
    // Moving the pipe's parent takes its sibling pipes along, so they turn as one. The angles are
    // read only on this first success, which makes them the ones that Reset returns to.
    if (const Ref<Transform> group = pipeUnder->GetTransform()->Parent()) group->SetParent(pipesRoot);
    initRotation = pipesRoot->LocalEulerAngles();
    // Collected again, because the group may have become part of the valve's children only now.
    pipes = GetComponentsInChildren<Pipe>();
    return true;
}

void ValveHandler::OnFingerTouch() {
    if (!pipesRoot || !TakePipeUnder()) return;
    CheerCharacters(this);
    CountTowardsVoiceLine();
    HideTutorial();
    PlayerData()->SetWasValveTutorialCompleted(true);
    // A touch during a turn still cheers, counts towards the voice line and ends the hint, but
    // starts no second turn. That would begin from half-turned angles and leave the pipes askew.
    if (Tween::IsTweening(pipesRoot)) return;
    FreeHoseConnections();
    PlaySound("red_valve");
    Vibrate(HapticType::MediumImpact);
    Turn();
}

void ValveHandler::OnDragTouch(Vector3 crossProduct) {
    // A swipe with negative z is clockwise on screen. With rotateAngle 90 it turns the valve and
    // one with positive z doesn't; with -90 it is the other way round.
    if ((crossProduct.z < 0) == (rotateAngle > 0)) OnFingerTouch();
}

void ValveHandler::CountTowardsVoiceLine() {
    // If connectRand is 3, the first two touches only count; the third plays a line, sets the
    // counter to 0 and draws a new limit.
    if (++connectCounter < connectRand) return;
    PlayVoiceLine(connectSoundsMale, connectSoundsFemale);
    connectCounter = 0;
    connectRand = DrawVoiceCount();
}

/// Counted from the root's own angles, so that a turned or mirrored room turns the same way.
void ValveHandler::Turn() {
    Vector3 angles = pipesRoot->LocalEulerAngles();
    // Subtracted because a growing z turns anticlockwise: with 90, a root at 0 goes to -90.
    angles.z -= rotateAngle;
    // The hoses were freed before the turn and are freed again after it, since the pipe may have
    // other neighbours in its new place.
    Tween::LocalRotation(this, pipesRoot, angles, rotateTime, RotateMode::Beyond360).SetEase(curve).OnComplete([this] {
        FreeHoseConnections();
        ShowConnections();
    });
}

void ValveHandler::ShowConnections() {
    const Ref<SceneObject> effect = Effects()->LoadVFXEffect(VFXEffectType::Valve_Connection);
    if (!effect || !pipeUnder) return;
    const auto gameManager = Kestro::Services::GameManager::InstanceIfExist();
    // The effects go under the game root, or the valve's parent, and not under the turning root,
    // so a further turn doesn't drag them along.
    const Ref<Transform> root = gameManager ? gameManager->GameRoot() : GetTransform()->Parent();
    for (const Ref<BaseConnector>& connector : pipeUnder->Connectors()) {
        if (!connector->IsConnected()) continue;
        Destroy(Instantiate(effect, connector->GetTransform()->Position(), Quaternion(), root), effectLife);
    }
}

void ValveHandler::FreeHoseConnections() {
    if (!pipeUnder) return;
    std::vector<Ref<CorrugatedHose>> hoses;
    for (const Ref<Pipe>& near : pipeUnder->NearPipes()) {
        const Ref<CorrugatedHose> hose = near.As<CorrugatedHose>();
        // A hose that is near at more than one place is listed once. The list is complete before
        // the first reset, so resets can't disturb the walk over the neighbours.
        if (hose && std::ranges::find(hoses, hose) == hoses.end()) hoses.push_back(hose);
    }
    for (const Ref<CorrugatedHose>& hose : hoses) {
        if (hose) hose->Reset();
    }
    // A reset dries the hose, also one that stays on the turned pipe and that the new route has just filled: the
    // route is laid again, or that hose would show liquid that no longer pours out of its end.
    if (!hoses.empty()) OnPipeRotated().Raise();
    // This covers every pipe collected under the valve, not just the one that the ray found.
    for (const Ref<Pipe>& pipe : pipes) {
        if (!pipe) continue;
        for (const Ref<BaseConnector>& connector : pipe->Connectors()) {
            if (const Ref<HoseConnector> inlet = connector.As<HoseConnector>()) inlet->BreakIncomingConnection();
        }
    }
}

void ValveHandler::ClearConnectors() {
    if (!pipeUnder) return;
    for (const Ref<BaseConnector>& connector : pipeUnder->Connectors()) {
        connector->SetLiquid(LiquidType::None);
        connector->SetIsPouring(false);
    }
}

void ValveHandler::HideTutorial() {
    if (blinkTweener) blinkTweener->StopBlinkEffect();
    hint.Dismiss(this);
}

void ValveHandler::Reset() {
    // Without a pipe no turn has been made and initRotation holds no real start.
    if (!pipeUnder) return;
    ClearConnectors();
    // A running turn is stopped first, or two tweens would pull the same root to different angles.
    Tween::KillByTarget(pipesRoot);
    // The connectors are cleared again at the end, in case they took up liquid on the way back.
    Tween::LocalRotation(this, pipesRoot, initRotation, rotateTime).OnComplete([this] { ClearConnectors(); });
}

void ValveHandler::TryShowTutorial() {
    if (PlayerData()->WasValveTutorialCompleted()) return;
    hint.Show(this, tapHand, hintKey, duration, bounceSize);
    if (blinkTweener) blinkTweener->StartBlinkEffect();
}
