/*
 * Gives a connected connector's mesh the atlas from the shared hose data, and does nothing if the
 * renderer or the data is absent.
 */
#include "puzzle/pipes/base_connector.h"

#include "engine/render/renderer.h"
#include "game_services/data/data_hub.h"
#include "game_services/data/hose_data.h"

namespace Drennick::Pipes {

void BaseConnector::SetLockedConnectorState() {
    // The connected flag has to be set before the call, or nothing is painted.
    if (!isConnected || !connectorTransform) return;
    const Ref<Renderer> renderer = connectorTransform->GetComponentInChildren<Renderer>();
    const auto hoseData = Kestro::Services::DataHub::Instance()->HoseData();
    if (!renderer || !hoseData) return;
    static constexpr PropertyId MainTexId{"_MainTex"};
    renderer->GetMaterial()->SetTexture(MainTexId, hoseData->AtlassForConnected());
}

}  // namespace Drennick::Pipes
