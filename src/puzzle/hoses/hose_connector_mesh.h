#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {

/// Tells how far a connector skin reaches along its axis.
class HoseConnectorMesh : public Behaviour {
public:
    float ConnectorHeight() const;

private:
    bool shouldUseCustomHeight = false;
    float connectorHeight = 0.4f;

    AUTHORED_FIELDS(HoseConnectorMesh, Behaviour, shouldUseCustomHeight, connectorHeight);
};

}  // namespace Drennick::Pipes
