/*
 * Walks the pipe network from its source and works out which liquid each pipe and connector holds,
 * and when it gets there. A route update runs a fill first and then, if a connector was cut, a
 * drain of what the fill no longer reached. Both walks share pipeQueue and cachedPipes and go
 * through VisitPipe, which sets the connectors' liquid at once but delays animations, pouring and
 * target checks by distance over waterSpeed. The network may change meanwhile, so pouring and
 * target calls look at the current state again. A pipe listed in pipeTweens still waits for its
 * animation.
 */
#include "puzzle/pipes/water_effect_controller.h"

#include "framework/logging/custom_debug.h"
#include "game_services/data/data_hub.h"
#include "game_services/levels/level.h"
#include "puzzle/flow_views/base_flow_view_handler.h"
#include "puzzle/pipes/converter_pipe.h"
#include "puzzle/pipes/pipe_connector.h"
#include "puzzle/pipes/pipes_controller.h"
#include "puzzle/pipes/pipes_data.h"
#include "puzzle/pipes/pump.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"
#include "puzzle/segments/levels/levels_data.h"
#include "puzzle/segments/levels/reference_level.h"

namespace Drennick::Pipes {

void WaterEffectController::Initialize(const Ref<PipesController>& controller, const Ref<BaseConnector>& startConnector,
                                       FinalConnectors targets, bool isAllRequire, bool isRoomless) {
    if (controller) {
        pipesController = controller;
        pipesController->OnWaterRouteUpdated.Add(this, &WaterEffectController::OnWaterRouteUpdated_UpdateWaterEffect);
    }
    if (startConnector) initialConnector = startConnector;
    finalConnectors = std::move(targets);
    isRoomlessLevel = isRoomless;
    isAllConnectorsRequire = isAllRequire;
    const auto hub = Kestro::Services::DataHub::Instance();
    if (const auto levels = hub->Levels()) isPlumberFailEnabled = levels->IsPlumberFailEnabled();
    if (const auto data = hub->PipesData()) waterSpeed = data->WaterSpeed();
}

void WaterEffectController::OnDeactivated() {
    TryStopLiquidSound();
    if (pipesController) {
        pipesController->OnWaterRouteUpdated.Remove(this,
                                                    &WaterEffectController::OnWaterRouteUpdated_UpdateWaterEffect);
    }
    // Every pending fill, pour and check belongs to this segment, and must not reach the next one.
    Tween::KillByOwner(this);
}

void WaterEffectController::OnWaterRouteUpdated_UpdateWaterEffect(Ref<BaseConnector> hose, const PipeList* newPipes,
                                                                  Ref<BaseConnector> cutConnector) {
    if (newPipes) pipes = *newPipes;
    cachedConnectors.clear();
    if (!initialConnector) return;
    HandOutFinalLiquids();
    // The fill has to come first: it lists the connectors and pipes it reached, and DrainBehindCut
    // reads both lists to tell the dry side from the running one.
    GetActiveConnectors();
    if (cutConnector) DrainBehindCut(hose, cutConnector);
    // The fill ends the pouring of joined connectors that it visits; this covers a hose joined
    // where the fill did not come.
    if (hose && hose->IsConnected() && hose->IsPouring()) TryRemoveWaterEffect(hose, 0);
    TryPlayLiquidSound();
}

void WaterEffectController::TurnInitLiquidOff() {
    OnWaterRouteUpdated_UpdateWaterEffect(nullptr, nullptr, initialConnector);
}

/// Once the pipes are known: the targets' pipes learn what they accept.
void WaterEffectController::HandOutFinalLiquids() {
    // While no pipes are known the flag stays unset, so a later update tries again.
    if (werePipesInitializedWithLiquids || pipes.empty()) return;
    for (const auto& [connector, liquids] : finalConnectors) {
        if (const Ref<Pipe> pipe = GetPipeByConnector(connector)) pipe->InitializeWithFinalLiquids(liquids);
    }
    werePipesInitializedWithLiquids = true;
}

/// The fill has just laid the liquid again from the source: what it no longer reached on the far side of the cut
/// still holds the old liquid, and is drained. A valve's turn can break a joint and make the next in one physics
/// step, so a cut connector may be joined again by now: the fill lists only open connectors, and such a one counts
/// as reached when the fill came through its pipe, or the drain would dry the network that still runs.
void WaterEffectController::DrainBehindCut(const Ref<BaseConnector>& hose, const Ref<BaseConnector>& cutConnector) {
    const auto isReached = [this](const Ref<BaseConnector>& connector) {
        if (std::ranges::find(cachedConnectors, connector) != cachedConnectors.end()) return true;
        return connector->IsConnected() && std::ranges::any_of(cachedPipes, [&connector](const Ref<Pipe>& pipe) {
                   return pipe && pipe->HasConnector(connector);
               });
    };
    if (cutConnector->Liquid() == LiquidType::None) return;
    // If the cut connector was reached, it lies on the source's side and the hose's end is the one
    // to test. If both were reached, as in a loop, nothing is drained.
    if (!isReached(cutConnector)) {
        GetInActiveConnectors(cutConnector);
    } else if (hose && !isReached(hose)) {
        GetInActiveConnectors(hose);
    }
}

void WaterEffectController::GetActiveConnectors() {
    cachedPipes.clear();
    const Ref<Pipe> start = GetPipeByConnector(initialConnector);
    if (!start) return;
    // The start is queued as its own previous pipe, which is how KeyOf and VisitPipe know it.
    // CheckPipes leaves the queue empty, so entries of an earlier walk cannot mix in.
    pipeQueue.Enqueue(0, {start, start, 0});
    cachedPipes = {start};
    CheckPipes(start, false);
}

void WaterEffectController::GetInActiveConnectors(const Ref<BaseConnector>& from) {
    cachedPipes.clear();
    const Ref<Pipe> start = GetPipeByConnector(from);
    if (!start) return;
    disconnectedConnector = from;
    const Ref<Kestro::Services::Level> level = ServicesHub::Instance()->LevelService()->ActiveLevel();
    const bool isSandLevel =
        level && level->Reference() && level->Reference()->SpecialMechanicsType == SpecialMechanicsType::Sand;
    for (const Ref<BaseConnector>& connector : start->Connectors()) {
        // The liquid has to be read before SetLiquid wipes it from the connector.
        if (isSandLevel) ForgetActiveLiquid(connector->Liquid());
        connector->SetLiquid(LiquidType::None);
    }
    pipeQueue.Enqueue(0, {start, start, 0});
    cachedPipes = {start};
    CheckPipes(start, true);
}

void WaterEffectController::CheckPipes(const Ref<Pipe>& start, bool toRemove) {
    for (;;) {
        const PipeInfo info = pipeQueue.Dequeue();
        // An empty queue gives a default PipeInfo, and its null pipe ends the walk.
        if (!info.currentPipe) {
            if (toRemove) pipeTweens.Remove(start);
            return;
        }
        VisitPipe(info, start, toRemove);
    }
}

/// The distance at which the liquid has crossed the pipe: counted afresh behind a pipe that already held it.
float WaterEffectController::KeyOf(const PipeInfo& info, bool toRemove) const {
    // Take two pipes behind the source, of lengths 4 and 2, each holding something else than the
    // pipe before it. The first is entered at distance 0 and gets key 4, the second gets 4 + 2 =
    // 6. At speed 2 their animations start after 0 s and 2 s, and their open ends pour after 2 s
    // and 3 s. Had the first already held the liquid, its key would be 0 and the second would
    // start at once.
    const Ref<Pipe>& pipe = info.currentPipe;
    // The source's pipe counts as full from the outset, while a drain must first run its start
    // pipe empty.
    if (pipe == info.previousPipe) return toRemove ? pipe->Length() : 0;
    if (pipe->LiquidInPipe() == info.previousPipe->LiquidInPipe()) return 0;
    return info.distance + pipe->Length();
}

void WaterEffectController::VisitPipe(const PipeInfo& info, const Ref<Pipe>& start, bool toRemove) {
    const Ref<Pipe>& pipe = info.currentPipe;
    const Ref<Pipe>& previous = info.previousPipe;
    const bool isStart = pipe == previous;
    const float key = KeyOf(info, toRemove);
    for (const Ref<Pipe>& near : pipe->NearPipes()) {
        // Pipes are marked when queued, not when visited, so in a loop each is queued once, and
        // the first pipe to reach it sets its entry and distance.
        if (std::ranges::find(cachedPipes, near) != cachedPipes.end()) continue;
        pipeQueue.Enqueue(key, {near, pipe, key});
        cachedPipes.push_back(near);
    }
    LiquidType liquid = LiquidType::None;
    // A converter passes on its own liquid, other pipes that of the pipe before; the start is its
    // own previous pipe and so keeps what it holds.
    if (!toRemove)
        liquid = pipe->LiquidConverter() != LiquidType::None ? pipe->LiquidConverter() : previous->LiquidInPipe();
    const LiquidType old = pipe->LiquidInPipe();
    Ref<BaseConnector> entry = toRemove ? disconnectedConnector : initialConnector;
    if (!isStart) entry = previous->GetNearConnector(pipe);
    // A pipe that already holds the liquid is not animated again, unless it is the start or a
    // converter. Its connectors are still visited below, so open ends and targets are looked at on
    // each walk.
    if (old != liquid || isStart || dynamic_cast<ConverterPipe*>(pipe.Get())) {
        SchedulePipeAnimation(info, entry, start, liquid, toRemove);
    }
    for (const Ref<BaseConnector>& connector : pipe->Connectors()) {
        VisitConnector(connector, pipe, liquid, key / waterSpeed, toRemove);
    }
}

void WaterEffectController::SchedulePipeAnimation(const PipeInfo& info, const Ref<BaseConnector>& entry,
                                                  const Ref<Pipe>& start, LiquidType liquid, bool toRemove) {
    const Ref<Pipe>& pipe = info.currentPipe;
    if (toRemove && pipeTweens.Contains(start) && pipeTweens.Contains(pipe)) {
        // The liquid had not yet started into the part that was cut off: its fills are called off.
        pipeTweens.Find(pipe)->Kill();
        // The start keeps its entry until CheckPipes ends the walk, because the test above needs
        // it for the later pipes.
        if (pipe != start) pipeTweens.Remove(pipe);
        return;
    }
    if (Mathf::Approximately(info.distance, 0)) {
        TryCreatePipeWaterEffect(entry, pipe, liquid, toRemove);
        return;
    }
    // The only delay that follows the game's time scale.
    const Tween call = Tween::DelayedCall(
        this, info.distance / waterSpeed,
        [this, entry, pipe, liquid, toRemove] { TryCreatePipeWaterEffect(entry, pipe, liquid, toRemove); },
        TimeKind::Scaled);
    if (const Tween* pending = pipeTweens.Find(pipe)) {
        // A fill replaces the pending call. A drain lets it run and only takes its place in the
        // map, as liquid on its way into the cut part still comes through.
        if (!toRemove) pending->Kill();
        pipeTweens.Remove(pipe);
    }
    pipeTweens.Set(pipe, call);
}

void WaterEffectController::VisitConnector(const Ref<BaseConnector>& connector, const Ref<Pipe>& pipe,
                                           LiquidType liquid, float delay, bool toRemove) {
    // The liquid is set at once, ahead of what is seen; delayed calls compare against it to find
    // out whether they are stale.
    connector->SetLiquid(liquid);
    if (connector->IsConnected()) {
        TryRemoveWaterEffect(connector, 0);
    } else if (toRemove) {
        TryRemoveWaterEffect(connector, delay);
    } else {
        TryCreateWaterEffect(connector, pipe, delay);
        cachedConnectors.push_back(connector);
    }
    CheckFinalConnector(connector, liquid, delay);
}

void WaterEffectController::TryCreatePipeWaterEffect(const Ref<BaseConnector>& entry, const Ref<Pipe>& pipe,
                                                     LiquidType liquid, bool toRemove) {
    if (!pipe) return;
    const float duration = pipe->Length() / waterSpeed;
    if (const Ref<BaseFlowViewHandler>& view = pipe->PipeView()) {
        if (toRemove) {
            view->ReleasePipe(entry, duration);
        } else {
            view->FillPipe(entry, liquid, duration);
        }
    }
    if (auto* pump = dynamic_cast<Pump*>(pipe.Get())) {
        pump->SetWaterFlowActivity(!toRemove, liquid);
    } else {
        pipe->SetHasActiveWaterFlow(!toRemove);
    }
    // From here on the pipe no longer counts as waiting, which lets target checks go ahead.
    pipeTweens.Remove(pipe);
}

void WaterEffectController::CheckFinalConnector(const Ref<BaseConnector>& connector, LiquidType liquid, float delay) {
    delayedCall =
        Tween::DelayedCall(this, delay, [this, connector, liquid] { ExamineFinalConnector(connector, liquid); });
}

void WaterEffectController::ExamineFinalConnector(const Ref<BaseConnector>& connector, LiquidType liquid) {
    const Ref<LevelSegmentBase> segment = ActiveSegment();
    if (segment && segment->WasSegmentCompletedSuccessfully()) return;
    // Time has passed since the walk: a target filled with water and then cut off now holds None,
    // so its check ends here.
    if (liquid == LiquidType::None || !connector || connector->Liquid() != liquid) return;
    const LiquidList* accepted = finalConnectors.Find(connector);
    if (!accepted) return;
    const Ref<Pipe> pipe = GetPipeByConnector(connector);
    if (pipe && pipeTweens.Contains(pipe)) return;
    if (isAllConnectorsRequire) {
        // With two targets, the right liquid in the first returns here, and the right one in the
        // second goes on; a wrong liquid in either goes on without waiting.
        if (Holds(*accepted, liquid) && !CheckIsAllConnectorsConnected()) return;
        StartShower(liquid);
    } else if (Holds(*accepted, LiquidType::None) && !isPlumberFailEnabled) {
        return;
    }
    // The liquid need not be an accepted one to get here, and the event carries only the
    // connector, so listeners have to judge the target themselves.
    FinishSegment(connector);
}

void WaterEffectController::StartShower(LiquidType liquid) {
    const Ref<ShowerConnector> shower = GetComponentInChildren<ShowerConnector>();
    if (!shower) return;
    // CreateWaterEffect picks the effect by the connector's liquid, so that has to be set first.
    shower->SetLiquid(liquid);
    CreateWaterEffect(shower);
    shower->SetIsPouring(true);
}

void WaterEffectController::FinishSegment(const Ref<BaseConnector>& connector) {
    // Set before the sound stops, so that TryPlayLiquidSound stays quiet even when pouring goes
    // on.
    isFinalPipeCompleted = true;
    TryStopLiquidSound();
    OnFinalPipeConnected.Raise(connector);
}

bool WaterEffectController::CheckIsAllConnectorsConnected() const {
    return std::ranges::all_of(finalConnectors, [](const auto& target) {
        return target.first && Holds(target.second, target.first->Liquid());
    });
}

Ref<Pipe> WaterEffectController::GetPipeByConnector(const Ref<BaseConnector>& connector) const {
    for (const Ref<Pipe>& pipe : pipes) {
        if (pipe && pipe->HasConnector(connector)) return pipe;
    }
    Modules::General::CustomDebug::LogError("Pipe not found!");
    return nullptr;
}

}  // namespace Drennick::Pipes
