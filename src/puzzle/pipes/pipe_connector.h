#pragma once

#include "engine/physics/listeners.h"
#include "puzzle/pipes/base_connector.h"

namespace Engine {
class BoxCollider;
}

namespace Drennick::Pipes {

/// The end of a rigid pipe: it is joined to every other one that it touches.
class PipeConnector : public BaseConnector, public IPhysicsListener {
public:
    void Initialize() override;
    virtual void SetDefaults();

private:
    void OnOverlapBegin(Collider& other) override;
    void OnOverlapEnd(Collider& other) override;
    void CheckConnection(const std::vector<Ref<Collider>>& colliders);

    Ref<BoxCollider> areaCollider;
    std::vector<Ref<PipeConnector>> connectedPipeConnectors;

    AUTHORED_FIELDS(PipeConnector, BaseConnector);
};

/// Pours when a segment that needs all its targets at once is finished.
class ShowerConnector : public PipeConnector {
    AUTHORED_FIELDS(ShowerConnector, PipeConnector);
};

}  // namespace Drennick::Pipes
