/*
 * Picks a skin's height: its own when shouldUseCustomHeight is set, otherwise the shared default,
 * falling back to its own without hose data.
 */
#include "puzzle/hoses/hose_connector_mesh.h"

#include "game_services/data/data_hub.h"
#include "game_services/data/hose_data.h"

namespace Drennick::Pipes {

float HoseConnectorMesh::ConnectorHeight() const {
    if (shouldUseCustomHeight) return connectorHeight;
    const auto data = Kestro::Services::DataHub::Instance()->HoseData();
    return data ? data->ConnectorDefaultHeight() : connectorHeight;
}

}  // namespace Drennick::Pipes
