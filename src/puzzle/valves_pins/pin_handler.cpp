/*
 * Holds back the pipe connectors under a pin until the player touches it. OnOverlapBegin records
 * where each connector was and moves it far away; OnFingerTouch puts them back and raises the
 * opened event. A pin opens once, and after that both methods return early.
 */
#include "puzzle/valves_pins/pin_handler.h"

#include "engine/physics/3d/collider.h"
#include "puzzle/valves_pins/valve_handler.h"

namespace Drennick::Pipes {
namespace {

constexpr float towardsCamera = 5;
/// Far enough from the room that a parked connector touches nothing.
constexpr Vector3 parkingOffset{100, 100, 100};

struct PinOpenedSlot {
    Event<> event;
};

}  // namespace

}  // namespace Drennick::Pipes

using namespace Drennick::Pipes;

Event<>& PinHandler::OnPinOpened() {
    return Slot<PinOpenedSlot>().event;
}

void PinHandler::OnActivated() {
    if (pinHolder) {
        const Ref<Transform> model = pinHolder->GetTransform();
        model->SetLocalPosition(model->LocalPosition() - Vector3(0, 0, towardsCamera));
    }
    shiftVector = GetTransform()->Position() + parkingOffset;
}

/// Each captured connector parks at a place of its own, and its pipe drops out of the network.
void PinHandler::OnOverlapBegin(Collider& other) {
    const Ref<PipeConnector> connector = other.GetComponent<PipeConnector>();
    if (!connector || isPinOpen) return;
    // A second capture would record the parking place as the original position, and the connector
    // would be put back there.
    if (std::ranges::find(connectorsUnder, connector) != connectorsUnder.end()) return;
    if (connector->GetComponentInParent<ValveHandler>(true)) return;
    const Ref<Transform> place = connector->GetTransform();
    connectorsUnder.push_back(connector);
    initPositions.Set(connector, place->Position());
    // The index spaces the places out: for a shift of (101, 100, 100), index 2 parks at (202, 200,
    // 200).
    place->SetPosition(shiftVector * static_cast<float>(shiftIndex));
    connector->SetIsEffectEnabled(false);
    ++shiftIndex;
}

void PinHandler::OnFingerTouch() {
    if (connectorsUnder.empty() || isPinOpen) return;
    // Set before the connectors return under the pin, so that OnOverlapBegin ignores them.
    isPinOpen = true;
    for (const Ref<PipeConnector>& connector : connectorsUnder) {
        if (!connector) continue;
        connector->SetIsEffectEnabled(true);
        connector->GetTransform()->SetPosition(initPositions.At(connector));
    }
    OnPinOpened().Raise();
}
