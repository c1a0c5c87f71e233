/*
 * Turns pointer events into hose drags. A press casts a ray, and the handler it finds becomes
 * currentHoseHandler and gets the touch; drags go to it until the release clears it. Meanwhile the
 * segment's characters change state and the input service is told where the dragged end is. The
 * constructor subscribes to the input service, so Deinitialize has to be called before the object
 * goes away.
 */
#include "puzzle/hoses/hose_input_manager.h"

#include "engine/physics/3d/collider.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "level_world/input_camera/input_service.h"
#include "level_world/input_camera/layer_manager.h"
#include "puzzle/hoses/hose_movement_handler.h"
#include "puzzle/puzzle_services.h"
#include "puzzle/segments/level_segment_base.h"

namespace Drennick::Pipes {
namespace {

constexpr float charactersWait = 2;

Ref<IInputService> Input() {
    return ServicesHub::Instance()->Input();
}

// Looked up afresh each time, since the active segment can change; null when there is none.
Ref<SegmentCharactersState> Characters() {
    const Ref<LevelSegmentBase> segment = ActiveSegment();
    return segment ? segment->SegmentCharactersState() : nullptr;
}

int DrawVoiceCount() {
    return Random::Range(1, 4);
}

Vector2 WorldPointUnder(Vector2 screenPosition) {
    const Vector3 world = GameCamera()->ScreenToWorldPoint(ToVector3(screenPosition));
    return {world.x, world.y};
}

}  // namespace

HoseInputManager::HoseInputManager() : pickupRand(DrawVoiceCount()) {
    const Ref<IInputService> input = Input();
    input->OnPointerDown.Add(this, &HoseInputManager::Input_OnPointerDown);
    input->OnPointerUp.Add(this, &HoseInputManager::Input_OnPointerUp);
    input->OnDrag.Add(this, &HoseInputManager::Input_OnDrag);
}

void HoseInputManager::Deinitialize() {
    const Ref<IInputService> input = Input();
    input->OnPointerDown.Remove(this, &HoseInputManager::Input_OnPointerDown);
    input->OnPointerUp.Remove(this, &HoseInputManager::Input_OnPointerUp);
    input->OnDrag.Remove(this, &HoseInputManager::Input_OnDrag);
    // A drag may still be running when this is called, so its flag is cleared as well.
    input->SetIsDraggingHose(false);
}

// Takes the first usable hit in the order Cast gives. A blocked end is passed over, so one behind
// it can still be picked.
Ref<HoseMovementHandler> HoseInputManager::FindHandler(Vector2 screenPosition) {
    const Ray ray = GameCamera()->ScreenPointToRay(screenPosition);
    for (const Utils::HitTestResult& hit : hitTestProvider.Cast(ray, LayerManager::HoseMovementLayer())) {
        if (!hit.Collider) continue;
        const Ref<HoseMovementHandler> handler = hit.Collider->GetComponentInParent<HoseMovementHandler>();
        if (handler && !handler->IsMaskedForInteraction()) return handler;
    }
    return nullptr;
}

void HoseInputManager::Input_OnPointerDown(const PointerEvent& event) {
    const Ref<HoseMovementHandler> handler = FindHandler(event.position);
    if (!handler) return;
    if (const Ref<SegmentCharactersState> characters = Characters()) {
        characters->SetState(CharactersState::HosePickUp, charactersWait,
                             {this, [] {
                                  if (const Ref<SegmentCharactersState> now = Characters()) {
                                      now->SetState(CharactersState::HoseInHands, charactersWait);
                                  }
                              }});
    }
    Vibrate(HapticType::LightImpact);
    CountTowardsVoiceLine();
    // Set even if the handler then refuses the touch; its OnFingerDrag and OnFingerTouchEnd check
    // for a running drag themselves.
    currentHoseHandler = handler;
    handler->OnFingerTouch(WorldPointUnder(event.position));
}

void HoseInputManager::CountTowardsVoiceLine() {
    // With pickupRand at 3, grabs one and two return here, the third plays the line, and a new
    // count is drawn.
    if (++pickupCounter < pickupRand) return;
    PlayVoiceLine(pickUpSoundsMale, pickUpSoundsFemale);
    pickupCounter = 0;
    pickupRand = DrawVoiceCount();
}

void HoseInputManager::Input_OnDrag(const PointerEvent& event) {
    if (!currentHoseHandler) return;
    currentHoseHandler->OnFingerDrag(WorldPointUnder(event.position));
    const Vector3 end = currentHoseHandler->GetTransform()->Position();
    const Ref<IInputService> input = Input();
    input->SetCurrentHosePosition({end.x, end.y, 0});
    input->SetIsDraggingHose(true);
}

void HoseInputManager::Input_OnPointerUp(const PointerEvent& /*event*/) {
    if (const Ref<HoseMovementHandler> handler = std::exchange(currentHoseHandler, nullptr))
        handler->OnFingerTouchEnd();
    const Ref<IInputService> input = Input();
    // The flag is set by a drag only, so a press without movement ends here and leaves the
    // characters' state as it is.
    if (!input->IsDraggingHose()) return;
    input->SetIsDraggingHose(false);
    if (const Ref<SegmentCharactersState> characters = Characters()) {
        characters->SetState(CharactersState::Idle, charactersWait);
    }
}

Vector3 HoseInputManager::WorldTouchPositionOnObject(Vector2 screenPosition, const Ref<Transform>& obj) {
    return GameCamera()->ScreenToWorldPoint(ToVector3(screenPosition, DistanceToObject(obj)));
}

// Depth along z, as ScreenToWorldPoint expects: a camera at z -10 and an object at z 0 give 10.
float HoseInputManager::DistanceToObject(const Ref<Transform>& obj) {
    return obj->Position().z - GameCamera()->GetTransform()->Position().z;
}

}  // namespace Drennick::Pipes
