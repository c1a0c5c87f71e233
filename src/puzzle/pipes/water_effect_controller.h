#pragma once

#include "engine/tween/tween.h"
#include "framework/contracts/sound.h"
#include "puzzle/pipes/pipe.h"
#include "puzzle/pipes/priority_queue.h"

namespace Drennick::Pipes {

class PipesController;

/// A step of a walk: liquid enters `currentPipe` from `previousPipe` after `distance` flow units.
struct PipeInfo {
    Ref<Pipe> currentPipe;
    Ref<Pipe> previousPipe;  ///< The start pipe is its own.
    float distance = 0;
};

/// The flow search: after each change of the network it works out which liquid runs where and when, shows it pouring
/// from open connectors, and reports the targets that it reaches.
class WaterEffectController : public Behaviour {
public:
    Event<Ref<BaseConnector>> OnFinalPipeConnected;
    Ref<BaseConnector> initialConnector;  ///< Every fill starts at its pipe.

    /// The sound key of a liquid running through the pipes.
    static const char* SoundOf(LiquidType liquid);

    void Initialize(const Ref<PipesController>& controller, const Ref<BaseConnector>& startConnector,
                    FinalConnectors targets, bool isAllRequire, bool isRoomless);
    void OnWaterRouteUpdated_UpdateWaterEffect(Ref<BaseConnector> hose, const PipeList* newPipes,
                                               Ref<BaseConnector> cutConnector);
    /// Drains the network from its source.
    void TurnInitLiquidOff();
    /// Removes every pouring effect.
    void Reset();
    void TryStopLiquidSound();
    void TryRemoveWaterEffect(const Ref<BaseConnector>& connector, float delay);
    Ref<Pipe> GetPipeByConnector(const Ref<BaseConnector>& connector) const;
    bool CheckIsAllConnectorsConnected() const;

private:
    void OnDeactivated() override;

    // The walks.
    void HandOutFinalLiquids();
    void DrainBehindCut(const Ref<BaseConnector>& hose, const Ref<BaseConnector>& cutConnector);
    void GetActiveConnectors();
    void GetInActiveConnectors(const Ref<BaseConnector>& from);
    void CheckPipes(const Ref<Pipe>& start, bool toRemove);
    void VisitPipe(const PipeInfo& info, const Ref<Pipe>& start, bool toRemove);
    float KeyOf(const PipeInfo& info, bool toRemove) const;
    void SchedulePipeAnimation(const PipeInfo& info, const Ref<BaseConnector>& entry, const Ref<Pipe>& start,
                               LiquidType liquid, bool toRemove);
    void VisitConnector(const Ref<BaseConnector>& connector, const Ref<Pipe>& pipe, LiquidType liquid, float delay,
                        bool toRemove);
    void TryCreatePipeWaterEffect(const Ref<BaseConnector>& entry, const Ref<Pipe>& pipe, LiquidType liquid,
                                  bool toRemove);

    // Targets.
    void CheckFinalConnector(const Ref<BaseConnector>& connector, LiquidType liquid, float delay);
    void ExamineFinalConnector(const Ref<BaseConnector>& connector, LiquidType liquid);
    void StartShower(LiquidType liquid);
    void FinishSegment(const Ref<BaseConnector>& connector);

    // Pouring: see water_effect_controller_pouring.cpp.
    void TryCreateWaterEffect(const Ref<BaseConnector>& connector, const Ref<Pipe>& pipe, float delay);
    void TryCreateWater(const Ref<BaseConnector>& connector);
    void CreateWaterEffect(const Ref<BaseConnector>& connector);
    void StartEmitters(const Ref<SceneObject>& effect, const Ref<BaseConnector>& connector, const Ref<Pipe>& pipe);
    void TryRemoveWater(const Ref<BaseConnector>& connector);
    void DestroyConnectorEffect(const Ref<SceneObject>& effect);
    void ForgetActiveLiquid(LiquidType liquid);
    void TryPlayLiquidSound();

    Ref<PipesController> pipesController;
    OrderedMap<Ref<BaseConnector>, Ref<SceneObject>> waterEffects;
    OrderedMap<Ref<BaseConnector>, LiquidType> connectorsLiquidsTypes;
    LiquidList activeLiquidTypes;  ///< The last one chooses the sound.
    Modules::General::SoundHandle waterSoundWrapper;
    PipeList pipes;
    std::vector<Ref<BaseConnector>> cachedConnectors;  ///< The open connectors that the last fill reached.
    PipeList cachedPipes;                              ///< Queued in the current walk.
    FinalConnectors finalConnectors;
    OrderedMap<Ref<Pipe>, Tween> pipeTweens;  ///< The pending call that will start each pipe's animation.
    PriorityQueue<float, PipeInfo> pipeQueue;
    Ref<BaseConnector> disconnectedConnector;  ///< Where the latest drain began.
    float delayBeforeDestroy = 3;
    float waterSpeed = 2;
    bool isFinalPipeCompleted = false;
    bool isPlumberFailEnabled = false;
    bool isAllConnectorsRequire = false;
    bool isRoomlessLevel = false;
    bool werePipesInitializedWithLiquids = false;
    Tween delayedCall;  ///< The latest check of a target.

    AUTHORED_FIELDS(WaterEffectController, Behaviour);
};

}  // namespace Drennick::Pipes
