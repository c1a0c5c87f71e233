/*
 * Ties the drops caught by a FunnelParticlesHandler to the pipe network. OnCreated finds the
 * outlet, the segment and the handler and subscribes to their events; a full handler then sets the
 * funnel's liquid and makes its outlet the segment's initial connector, and an emptied one
 * releases an open outlet. One flag, shared by all funnels, tells that a final funnel is full.
 * When the segment completes, the funnel unsubscribes and no longer reacts.
 */
#include "level_world/sand_liquid/funnel.h"

#include "level_world/characters/states/segment_characters_state.h"
#include "level_world/sand_liquid/funnel_particles_handler.h"
#include "level_world/sand_liquid/liquid_source.h"
#include "puzzle/flow_views/base_flow_view_handler.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment.h"

namespace Drennick {

namespace {

struct FunnelState {
    bool isFinalFunnelActive = false;
};

}  // namespace

// Returns a reference, so callers can both read and set the shared flag.
bool& Funnel::isFinalFunnelActive() {
    return Slot<FunnelState>().isFinalFunnelActive;
}

void Funnel::OnCreated() {
    Pipe::OnCreated();
    initConnector = Connectors().empty() ? nullptr : Connectors().front();
    levelSegment = GetComponentInParent<Pipes::LevelSegment>(true);
    funnelParticlesHandler = GetComponentInChildren<FunnelParticlesHandler>(true);
    // The handler's counters must be set up before its events are of use; a funnel without such a
    // child is not supported.
    funnelParticlesHandler->Initialization();
    funnelParticlesHandler->OnFull.Add(this, &Funnel::BecomeFull);
    funnelParticlesHandler->OnEmpty.Add(this, &Funnel::BecomeEmpty);
    if (levelSegment) levelSegment->OnComplete.Add(this, &Funnel::OnSegmentComplete);
    isFinalFunnelActive() = false;
}

void Funnel::TransferWater(const std::vector<Ref<LiquidSource>>& outputs, Pipes::LiquidType converterType) {
    // The liquid goes in before the sources are handed over, because AddOutputs may pour a drop at
    // once.
    for (const Ref<LiquidSource>& source : outputs) source->SetConverterLiquid(converterType);
    funnelParticlesHandler->AddOutputs(outputs);
}

void Funnel::BecomeFull(Pipes::LiquidType liquid) {
    SetLiquidConverter(liquid);
    BecomeNetworkSource();
    // Set before OnFunnelFull is raised, so its listeners already see the flag.
    if (isFinal) isFinalFunnelActive() = true;
    Pipes::Vibrate(Pipes::HapticType::LightImpact);
    OnFunnelFull.Raise();
}

void Funnel::BecomeEmpty() {
    BecomeNetworkSource();
    OnFunnelEmpty.Raise();
    Pipes::Vibrate(Pipes::HapticType::LightImpact);
    // Only an open outlet is released; a connected one keeps its flow view.
    if (!initConnector || initConnector->IsConnected() || !levelSegment) return;
    if (const auto flow = levelSegment->GetComponent<Pipes::WaterEffectController>()) {
        flow->TryRemoveWaterEffect(initConnector, 0);
    }
    if (PipeView()) PipeView()->ReleasePipe(initConnector, 1);
}

void Funnel::BecomeNetworkSource() {
    if (levelSegment) levelSegment->SetInitConnector(initConnector);
}

void Funnel::OnSegmentComplete() {
    // Only a win is cheered; a loss has its own reactions from the segment's result controller.
    const auto characters = levelSegment->SegmentCharactersState();
    if (levelSegment->WasSegmentCompletedSuccessfully() && characters) {
        characters->SetState(CharactersState::SuccessfulFinish, 2);
    }
    levelSegment->OnComplete.Remove(this, &Funnel::OnSegmentComplete);
    funnelParticlesHandler->OnFull.Remove(this, &Funnel::BecomeFull);
    funnelParticlesHandler->OnEmpty.Remove(this, &Funnel::BecomeEmpty);
}

}  // namespace Drennick
