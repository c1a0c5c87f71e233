#pragma once

#include "puzzle/pipes/liquid_type.h"

namespace Drennick::Pipes {

class HoseConnector;

/// An opening of a pipe. It holds the liquid that is in its pipe now.
class BaseConnector : public Behaviour {
public:
    /// The hose connector that made the joint (none between rigid pipes), and the other side.
    Event<Ref<HoseConnector>, Ref<BaseConnector>> OnConnectedToAnotherPipeUpdate;
    /// This connector, and the other side.
    Event<Ref<BaseConnector>, Ref<BaseConnector>> OnDisconnectedFromAnotherPipeUpdate;

    virtual bool IsConnected() const { return isConnected; }
    virtual void SetIsConnected(bool value) { isConnected = value; }
    virtual LiquidType Liquid() const { return liquidType; }
    virtual void SetLiquid(LiquidType value) { liquidType = value; }
    virtual ConnectorEffectType ConnectorType() const { return connectorType; }
    virtual void SetConnectorType(ConnectorEffectType value) { connectorType = value; }
    virtual bool IsBlockedByObject() const { return isBlockedByObject; }
    virtual void SetIsBlockedByObject(bool value) { isBlockedByObject = value; }
    virtual void Initialize() { isInitialized = true; }

    bool IsPouring() const { return isPouring; }
    void SetIsPouring(bool value) { isPouring = value; }
    bool IsEffectEnabled() const { return isEffectEnabled; }
    void SetIsEffectEnabled(bool value) { isEffectEnabled = value; }
    bool IsInitialized() const { return isInitialized; }
    void SetIsInitialized(bool value) { isInitialized = value; }

    /// Paints a connected connector with the hose data's atlas for connected ones.
    void SetLockedConnectorState();

protected:
    bool isConnected = false;
    bool isBlockedByObject = false;
    bool isEffectEnabled = true;
    LiquidType liquidType = LiquidType::None;
    ConnectorEffectType connectorType = ConnectorEffectType::None;
    Ref<Transform> connectorTransform;  ///< The visible mesh.

private:
    bool isPouring = false;
    bool isInitialized = false;

    AUTHORED_FIELDS(BaseConnector, Behaviour);
};

/// The targets of a segment, each with the liquids that it accepts.
using FinalConnectors = OrderedMap<Ref<BaseConnector>, LiquidList>;

}  // namespace Drennick::Pipes
