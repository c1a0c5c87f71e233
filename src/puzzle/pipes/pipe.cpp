/*
 * Builds a pipe's connectors from its authored connection points and keeps the lists of its
 * neighbours up to date. Connectors report joints and separations to the pipe, which records them
 * in nearPipes and connectorsInfo before it raises its own events, so listeners see the new state.
 * The skins of hose connectors are handled in two passes: open ones when the pipe is created,
 * joined ones when SpawnHoseConnectors is called again after the connectors know their contacts.
 */
#include "puzzle/pipes/pipe.h"

#include "engine/render/mesh_renderer.h"
#include "game_services/data/data_hub.h"
#include "puzzle/flow_views/base_flow_view_handler.h"
#include "puzzle/hoses/connectors_data.h"
#include "puzzle/hoses/corrugated_hose.h"
#include "puzzle/hoses/hose_connector_tweener.h"
#include "puzzle/puzzle_services.h"

namespace Drennick::Pipes {
namespace {

using Kestro::Services::ConnectorType;

/// A skin's root: the parent of its mesh.
Ref<SceneObject> SkinOf(const Ref<HoseConnector>& connector) {
    const Ref<MeshRenderer> mesh = connector->GetComponentInChildren<MeshRenderer>(true);
    if (!mesh) return nullptr;
    const Ref<Transform> parent = mesh->GetTransform()->Parent();
    return parent ? parent->GetObject() : nullptr;
}

void Dress(const Ref<HoseConnector>& connector, const Ref<SceneObject>& skin) {
    if (!skin) return;
    const Ref<SceneObject> instance = Instantiate(skin, connector->GetTransform());
    // The connector must be handed the new mesh and its tweener, since both belong to the instance
    // just made.
    connector->SetMeshTransform(instance->GetTransform(), instance->GetComponentInChildren<HoseConnectorTweener>(true));
}

}  // namespace

void Pipe::OnCreated() {
    // Works from the authored points and not from hoseConnectors, so it can run before that list
    // is filled.
    SpawnHoseConnectors(false);
    for (const Ref<Transform>& point : conections) AddConnectionPoint(point);
    pipeView = GetComponentInChildren<BaseFlowViewHandler>(true);
    if (pipeView) pipeView->Initialize();
}

void Pipe::AddConnectionPoint(const Ref<Transform>& point) {
    // An inactive point adds no connector and no subscriptions. The order of the points matters,
    // as LiquidInPipe reads the first connector that was added.
    if (!point || !point->GetObject()->ActiveInHierarchy()) return;
    if (const Ref<BaseConnector> connector = point->GetComponentInChildren<BaseConnector>()) {
        connectors.push_back(connector);
        connectorsTransform.Set(connector, point);
        connector->OnConnectedToAnotherPipeUpdate.Add(this, &Pipe::OnConnectedToAnotherPipe);
        connector->OnDisconnectedFromAnotherPipeUpdate.Add(this, &Pipe::OnDisconnectedFromAnotherPipe);
    }
    if (const Ref<HoseConnector> hose = point->GetComponentInChildren<HoseConnector>()) hoseConnectors.push_back(hose);
}

void Pipe::SpawnHoseConnectors(bool lockedCheck) {
    const auto skins = Kestro::Services::DataHub::Instance()->Connectors();
    if (!skins) return;
    const ConnectorType skin = ServicesHub::Instance()->PlayerDataService()->Skins()->Connector();
    for (const Ref<Transform>& point : conections) {
        const Ref<HoseConnector> connector = point ? point->GetComponentInChildren<HoseConnector>(true) : nullptr;
        if (!connector) continue;
        // This pass depends on IsConnected, so it has to follow the connectors' Initialize. It
        // gives joined connectors the default static skin, whatever the player has chosen.
        if (lockedCheck) {
            if (!connector->IsConnected()) continue;
            if (const Ref<SceneObject> placeholder = SkinOf(connector)) Destroy(placeholder);
            Dress(connector, skins->GetStaticTemplateByType(ConnectorType::Default));
            continue;
        }
        if (connector->IsConnected()) continue;
        if (connector->GetObject()->ActiveInHierarchy()) {
            // The old skin is looked up before Dress adds the new one, because the search takes
            // the first mesh it finds below the connector.
            if (const Ref<SceneObject> placeholder = SkinOf(connector)) Destroy(placeholder);
        }
        Dress(connector, connector->IsMovableConnector() ? skins->GetMovableTemplateByType(skin)
                                                         : skins->GetStaticTemplateByType(skin));
    }
}

void Pipe::OnConnectedToAnotherPipe(Ref<HoseConnector> hose, Ref<BaseConnector> connector) {
    if (const Ref<Pipe> other = connector->GetComponentInParent<Pipe>(true)) {
        // nearPipes gains an entry per joint, while connectorsInfo is keyed by the neighbour's
        // connector. Two joints with one neighbour give two entries in each.
        nearPipes.push_back(other);
        if (!connectorsInfo.Contains(connector)) connectorsInfo.Set(connector, other);
    }
    // A rigid joint arrives with a null hose and is raised from here. With a hose, only the hose's
    // own pipe raises it, so one joint is not announced from both sides.
    if (!hose || dynamic_cast<CorrugatedHose*>(this)) OnConnectedToAnotherPipeEvent.Raise(hose, connector);
}

void Pipe::OnDisconnectedFromAnotherPipe(Ref<BaseConnector> hose, Ref<BaseConnector> connector) {
    if (const Ref<Pipe> other = connector->GetComponentInParent<Pipe>(true)) {
        // Takes out a single entry, so a neighbour joined twice is still listed after one joint
        // opens.
        if (const auto found = std::ranges::find(nearPipes, other); found != nearPipes.end()) nearPipes.erase(found);
        connectorsInfo.Remove(connector);
    }
    OnDisconnectedFromAnotherPipeEvent.Raise(hose, connector);
}

Ref<BaseConnector> Pipe::GetNearConnector(const Ref<Pipe>& pipe) const {
    // With several joints to the same pipe the first in map order is returned; with none the
    // result is null.
    for (const auto& [connector, neighbour] : connectorsInfo) {
        if (neighbour == pipe) return connector;
    }
    return nullptr;
}

void Pipe::Reset() {
    for (const Ref<BaseConnector>& connector : connectors) connector->SetLiquid(LiquidType::None);
    if (pipeView) pipeView->CustomReset();
    // Goes through the virtual setter, so a derived pipe also undoes what it shows for flow; a
    // ConverterPipe drains its tank and stops its effect.
    SetHasActiveWaterFlow(false);
}

void Pipe::SetLiquidVisuial() {
    ShowLiquidIcon(LiquidInPipe());
}

void Pipe::ShowLiquidIcon(LiquidType liquid) {
    const Ref<SceneObject> icon = Effects()->LoadLiquidIcon(liquid);
    // The previous icon goes even when the liquid has none of its own, so no stale icon stays over
    // the pipe.
    RemoveLiquidVisual();
    if (!icon) return;
    liquidIcon = Instantiate(icon, GetTransform()->Position() + Vector3(0, 0, -5), Quaternion(), GetTransform());
}

void Pipe::RemoveLiquidVisual() {
    if (liquidIcon) Destroy(liquidIcon);
    liquidIcon = nullptr;
}

}  // namespace Drennick::Pipes
