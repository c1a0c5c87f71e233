#pragma once

#include "puzzle/pipes/base_connector.h"

namespace Drennick::Pipes {

class BaseFlowViewHandler;

/// A piece of the network. It keeps track of its neighbours; where liquid runs is the flow search's business.
class Pipe : public Behaviour {
public:
    /// Not raised by a rigid pipe that a hose has joined: the hose raises it.
    Event<Ref<HoseConnector>, Ref<BaseConnector>> OnConnectedToAnotherPipeEvent;
    Event<Ref<BaseConnector>, Ref<BaseConnector>> OnDisconnectedFromAnotherPipeEvent;

    /// In flow units.
    virtual float Length() const { return pipeLength; }
    void SetLength(float value) { pipeLength = value; }
    virtual bool HasActiveWaterFlow() const { return hasActiveWaterFlow; }
    virtual void SetHasActiveWaterFlow(bool value) { hasActiveWaterFlow = value; }
    /// Dries the pipe.
    virtual void Reset();
    /// Shows the icon of the liquid over the pipe.
    virtual void SetLiquidVisuial();
    virtual void RemoveLiquidVisual();
    /// `connector` is the other side's.
    virtual void OnConnectedToAnotherPipe(Ref<HoseConnector> hose, Ref<BaseConnector> connector);
    virtual void OnDisconnectedFromAnotherPipe(Ref<BaseConnector> hose, Ref<BaseConnector> connector);

    /// Dresses the open hose connectors in the player's skin or, with `lockedCheck`, the joined ones in the default.
    void SpawnHoseConnectors(bool lockedCheck);
    void InitializeWithFinalLiquids(LiquidList liquids) { finalLiquids = std::move(liquids); }
    /// The connector of `pipe` that touches this one.
    Ref<BaseConnector> GetNearConnector(const Ref<Pipe>& pipe) const;

    LiquidType LiquidInPipe() const { return connectors.at(0)->Liquid(); }
    LiquidType LiquidConverter() const { return liquidConverter; }
    void SetLiquidConverter(LiquidType value) { liquidConverter = value; }
    const Ref<BaseFlowViewHandler>& PipeView() const { return pipeView; }

    std::vector<Ref<HoseConnector>>& HoseConnectors() { return hoseConnectors; }
    std::vector<Ref<BaseConnector>>& Connectors() { return connectors; }
    /// One entry for each joint, so a neighbour may be listed twice.
    std::vector<Ref<Pipe>>& NearPipes() { return nearPipes; }
    /// Each connector's connection point, the parent of its pouring effects.
    OrderedMap<Ref<BaseConnector>, Ref<Transform>>& ConnectorsTransform() { return connectorsTransform; }
    bool HasConnector(const Ref<BaseConnector>& connector) const { return connectorsTransform.Contains(connector); }

protected:
    void OnCreated() override;
    void ShowLiquidIcon(LiquidType liquid);

    float pipeLength = 1;
    LiquidType liquidConverter = LiquidType::None;  ///< What leaves the pipe, whatever enters; a source's liquid.
    std::vector<Ref<Transform>> conections;
    OrderedMap<Ref<BaseConnector>, Ref<Pipe>> connectorsInfo;  ///< From a neighbour's connector to that neighbour.
    bool hasActiveWaterFlow = false;
    Ref<SceneObject> liquidIcon;
    LiquidList finalLiquids;  ///< Empty unless the pipe has a final connector.
    Ref<BaseFlowViewHandler> pipeView;

private:
    void AddConnectionPoint(const Ref<Transform>& point);

    std::vector<Ref<HoseConnector>> hoseConnectors;
    std::vector<Ref<BaseConnector>> connectors;
    std::vector<Ref<Pipe>> nearPipes;
    OrderedMap<Ref<BaseConnector>, Ref<Transform>> connectorsTransform;

    AUTHORED_FIELDS(Pipe, Behaviour, pipeLength, liquidConverter, conections, hasActiveWaterFlow);
};

using PipeList = std::vector<Ref<Pipe>>;

}  // namespace Drennick::Pipes
