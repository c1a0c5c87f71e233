/*
 * Ties the pipes, hoses, valves and pins of a level together and raises OnWaterRouteUpdated when
 * something may have changed where liquid runs. Initialize gathers and wires the pipes, and
 * StartFlow raises the first update. From then on, joints, separations, valves, pins and full
 * funnels lead to further ones. Hose joints also bring feedback for the player and reorder
 * hosesOnLevel, whose order sets the depth of the ropes. isLockedForWaterRouteUpdate silences the
 * joint handlers while the pipes are reset.
 */
#include "puzzle/pipes/pipes_controller.h"

#include "game_services/events/game_event_service.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "level_world/sand_liquid/funnel.h"
#include "puzzle/hoses/corrugated_hose.h"
#include "puzzle/hoses/hose_input_manager.h"
#include "puzzle/hoses/rope/elastic_rope_controller.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment.h"
#include "puzzle/valves_pins/pin_handler.h"
#include "puzzle/valves_pins/pin_input_manager.h"
#include "puzzle/valves_pins/valve_handler.h"
#include "puzzle/valves_pins/valve_input_manager.h"

namespace Drennick::Pipes {
namespace {

const std::vector<std::string> connectSoundsMale{"male_voice_small_reaction_gofra_take_04",
                                                 "male_voice_small_reaction_gofra_take_05",
                                                 "male_voice_small_reaction_gofra_take_07"};
const std::vector<std::string> connectSoundsFemale{"female_happy_01", "female_happy_02", "female_happy_03"};

// False for null, for the end of a rigid pipe and for a hose connector that does not move, so only
// an end that can be moved earns feedback.
bool IsHoseEnd(const Ref<BaseConnector>& connector) {
    const auto* hose = dynamic_cast<HoseConnector*>(connector.Get());
    return hose && hose->IsMovableConnector();
}

bool IsPouring(const Ref<BaseConnector>& connector) {
    return connector && connector->IsPouring();
}

}  // namespace

void PipesController::Initialize() {
    hoseInputManager = std::make_shared<HoseInputManager>();
    valveInputManager = std::make_shared<ValveInputManager>();
    pinInputManager = std::make_shared<PinInputManager>();
    // These events are shared by all valves and pins and not tied to this object, so OnDestroyed
    // has to remove both handlers again.
    ValveHandler::OnPipeRotated().Add(this, &PipesController::UpdateRoute);
    PinHandler::OnPinOpened().Add(this, &PipesController::UpdateRoute);
    pipesOnLevel = GetComponentsInChildren<Pipe>();
    hosesOnLevel = GetComponentsInChildren<CorrugatedHose>();
    valvesOnLevel = GetComponentsInChildren<ValveHandler>();
    // Gives the ropes their first depths, in the order in which the hoses were found.
    UpdateHoseDepths();
    for (const Ref<Pipe>& pipe : pipesOnLevel) WirePipe(pipe);
    Run(StartFlow());
    connectRand = Random::Range(1, 4);
}

void PipesController::WirePipe(const Ref<Pipe>& pipe) {
    // Runs before this pipe's events are subscribed to. Joints found here enter the neighbour
    // lists, but cause no feedback and no route update from this pipe; StartFlow covers them all
    // at once.
    for (const Ref<BaseConnector>& connector : pipe->Connectors()) connector->Initialize();
    // Needs the result of Initialize, as it dresses only connectors that are joined by now.
    pipe->SpawnHoseConnectors(true);
    pipe->OnConnectedToAnotherPipeEvent.Add(this, &PipesController::OnHoseHoleConnected);
    pipe->OnDisconnectedFromAnotherPipeEvent.Add(this, &PipesController::OnHoseHoleDisconnected);
    if (auto* funnel = dynamic_cast<Funnel*>(pipe.Get())) {
        funnel->OnFunnelFull.Add(this, &PipesController::OnFunnelFull);
        funnel->OnFunnelEmpty.Add(this, &PipesController::OnFunnelEmpty);
    }
}

/// The contacts of the connectors placed in the template are known after two physics steps.
Task PipesController::StartFlow() {
    co_await NextPhysicsStep();
    co_await NextPhysicsStep();
    OnWaterRouteUpdated.Raise(nullptr, &pipesOnLevel, nullptr);
    Vibrate(HapticType::LightImpact);
}

void PipesController::OnDestroyed() {
    // The managers are null if Initialize never ran, hence the tests.
    if (hoseInputManager) hoseInputManager->Deinitialize();
    if (valveInputManager) valveInputManager->Deinitialize();
    if (pinInputManager) pinInputManager->Deinitialize();
    hoseInputManager.reset();
    valveInputManager.reset();
    pinInputManager.reset();
    ValveHandler::OnPipeRotated().Remove(this, &PipesController::UpdateRoute);
    PinHandler::OnPinOpened().Remove(this, &PipesController::UpdateRoute);
}

void PipesController::OnHoseHoleConnected(Ref<HoseConnector> connectedHose, Ref<BaseConnector> hose) {
    if (isLockedForWaterRouteUpdate) return;
    if (IsHoseEnd(connectedHose)) GiveConnectionFeedback(connectedHose, hose);
    // A joint between two dry ends cannot change the route, so it stops after the feedback. Both
    // ends are tested at the time of the joint, not when the delayed call runs.
    if (!IsPouring(connectedHose) && !IsPouring(hose)) return;
    Tween::DelayedCall(this, 0,
                       [this, connectedHose] { OnWaterRouteUpdated.Raise(connectedHose, &pipesOnLevel, nullptr); });
}

void PipesController::GiveConnectionFeedback(const Ref<HoseConnector>& hoseEnd, const Ref<BaseConnector>& joined) {
    if (const Ref<LevelSegmentBase> segment = ActiveSegment()) {
        if (const Ref<::SegmentCharactersState> characters = segment->SegmentCharactersState()) {
            characters->SetState(CharactersState::HoseConnected, 2, {this, [characters] {
                                                                         if (characters)
                                                                             characters->SetState(CharactersState::Idle,
                                                                                                  2);
                                                                     }});
        }
    }
    CountTowardsVoiceLine(joined);
    PlaySound("click_1");
    Vibrate(HapticType::MediumImpact);
    ServicesHub::Instance()->GameEventService()->LevelEvents().ConnectHose();
    // Moves the hose just joined to the front of the depth order.
    if (const Ref<CorrugatedHose> owner = hoseEnd->GetComponentInParent<CorrugatedHose>(true)) {
        ProcceedHoseConnection(owner);
    }
    OnHoseConnected.Raise();
}

/// A voice line every few connections, but none for the one that reaches a target.
void PipesController::CountTowardsVoiceLine(const Ref<BaseConnector>& joined) {
    // With connectRand at 3, the first two connections return here and the third goes on.
    if (++connectCounter < connectRand) return;
    // Looked up on first need and then kept; while the active segment is not a LevelSegment, the
    // cast gives null and is tried again next time.
    if (!levelSegment) levelSegment = dynamic_cast<LevelSegment*>(ActiveSegment().Get());
    if (!levelSegment || !levelSegment->FinalConnectorsList().Contains(joined)) {
        PlayVoiceLine(connectSoundsMale, connectSoundsFemale);
    }
    // The count starts over even when the line was held back for a target, so that connection uses
    // up the turn.
    connectCounter = 0;
    connectRand = Random::Range(1, 4);
}

void PipesController::OnHoseHoleDisconnected(Ref<BaseConnector> disconnectedHose, Ref<BaseConnector> hose) {
    if (isLockedForWaterRouteUpdate) return;
    // A moved hose end updates the route at once and passes both sides of the joint. It needs no
    // pouring test, unlike a new connection.
    if (IsHoseEnd(disconnectedHose)) {
        if (const Ref<CorrugatedHose> owner = disconnectedHose->GetComponentInParent<CorrugatedHose>(true)) {
            ProcceedHoseConnection(owner);
        }
        OnWaterRouteUpdated.Raise(disconnectedHose, &pipesOnLevel, hose);
        return;
    }
    // Between rigid pipes, only a separation from a pipe under a valve counts; any other is
    // ignored here.
    if (!hose || !hose->GetComponentInParent<ValveHandler>(true)) return;
    Tween::DelayedCall(this, 0.01f, [this, hose, disconnectedHose] {
        // Each side of the opened joint gets an update of its own, the far one first, since liquid
        // may have been running from either.
        OnWaterRouteUpdated.Raise(nullptr, nullptr, hose);
        OnWaterRouteUpdated.Raise(nullptr, nullptr, disconnectedHose);
    });
}

void PipesController::ProcceedHoseConnection(const Ref<CorrugatedHose>& hose) {
    // Removing before inserting keeps a hose from being listed twice. If C is handled in the order
    // A, B, C, the list becomes C, A, B with depths 0, 1, 2.
    std::erase(hosesOnLevel, hose);
    hosesOnLevel.insert(hosesOnLevel.begin(), hose);
    UpdateHoseDepths();
}

void PipesController::UpdateHoseDepths() {
    for (std::size_t i = 0; i < hosesOnLevel.size(); ++i) {
        // A hose without a rope is passed over but still takes up its index.
        if (const Ref<ElasticRopeController>& rope = hosesOnLevel[i]->Rope()) rope->UpdateZPos(static_cast<int>(i));
    }
}

void PipesController::ResetPipes() {
    // Joints and separations reported while the pipes dry out would otherwise raise updates with
    // the network half reset. The lock covers only those two handlers; UpdateRoute and the funnel
    // handlers do not look at it.
    isLockedForWaterRouteUpdate = true;
    for (const Ref<Pipe>& pipe : pipesOnLevel) pipe->Reset();
    isLockedForWaterRouteUpdate = false;
    // Valves are reset with the lock open, so joints they make or break are handled as usual. The
    // full update comes last, when pipes and valves are both back.
    for (const Ref<ValveHandler>& valve : valvesOnLevel) valve->Reset();
    OnWaterRouteUpdated.Raise(nullptr, &pipesOnLevel, nullptr);
}

void PipesController::UpdateRoute() {
    OnWaterRouteUpdated.Raise(nullptr, nullptr, nullptr);
}

void PipesController::OnFunnelFull() {
    OnWaterRouteUpdated.Raise(nullptr, &pipesOnLevel, nullptr);
}

void PipesController::OnFunnelEmpty() {
    // Calls the effect controller directly, starting from its initial connector, so other
    // listeners of OnWaterRouteUpdated are not told by this method. Without that component nothing
    // happens.
    if (const Ref<WaterEffectController> flow = GetComponent<WaterEffectController>()) {
        flow->OnWaterRouteUpdated_UpdateWaterEffect(nullptr, nullptr, flow->initialConnector);
    }
}

}  // namespace Drennick::Pipes
