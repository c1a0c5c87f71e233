/*
 * Finds which rigid pipe ends touch each other and reports each new contact and each separation
 * through the connector's events. Initialize collects the contacts that already exist with one
 * sphere query; after that the overlap callbacks keep the list current.
 */
#include "puzzle/pipes/pipe_connector.h"

#include "engine/physics/3d/physics.h"

namespace Drennick::Pipes {

void PipeConnector::SetDefaults() {
    areaCollider = GetComponent<BoxCollider>();
    SetConnectorType(ConnectorEffectType::Pipe);
}

void PipeConnector::Initialize() {
    SetDefaults();
    connectedPipeConnectors.clear();
    if (areaCollider) {
        const Ref<Transform> transform = GetTransform();
        const Vector3 centre = areaCollider->Center();
        const Vector3 size = areaCollider->Size();
        const Vector3 point = transform->Position() + transform->Up() * centre.y + transform->Right() * centre.x;
        // The sphere reaches half the larger of width and height, leaving depth out: a box of 1 by
        // 0.6 gives a radius of 0.5.
        CheckConnection(Physics::OverlapSphere(point, std::max(size.x, size.y) * 0.5f));
    }
    // Set last, because OnOverlapBegin ignores contacts until then and the query above covers
    // them.
    SetIsInitialized(true);
}

void PipeConnector::CheckConnection(const std::vector<Ref<Collider>>& colliders) {
    for (const Ref<Collider>& collider : colliders) {
        const Ref<PipeConnector> other = collider->GetComponent<PipeConnector>();
        // Skips this connector's own collider and any already listed, so a contact seen by both
        // query and callback is raised once.
        if (!other || other.Get() == this ||
            std::ranges::find(connectedPipeConnectors, other) != connectedPipeConnectors.end()) {
            continue;
        }
        connectedPipeConnectors.push_back(other);
        isConnected = true;
        OnConnectedToAnotherPipeUpdate.Raise(nullptr, other);
    }
}

void PipeConnector::OnOverlapBegin(Collider& other) {
    if (IsInitialized()) CheckConnection({&other});
}

void PipeConnector::OnOverlapEnd(Collider& other) {
    const Ref<PipeConnector> connector = other.GetComponent<PipeConnector>();
    if (!connector) return;
    std::erase(connectedPipeConnectors, connector);
    // An end that touched two others stays connected when one of them leaves.
    if (connectedPipeConnectors.empty()) isConnected = false;
    OnDisconnectedFromAnotherPipeUpdate.Raise(this, connector);
}

}  // namespace Drennick::Pipes
