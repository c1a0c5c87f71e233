/*
 * Wipes mud around the finger by listening to the input service's press and drag events. The
 * service, camera and radius are fetched once on creation, and `Listen` connects or disconnects
 * the handler as the object starts, wakes or sleeps.
 */
#include "level_world/objects/finger_object_destroy_handler.h"

#include "engine/physics/2d/physics_2d.h"
#include "engine/render/camera.h"
#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "level_world/input_camera/input_service.h"
#include "level_world/input_camera/layer_manager.h"
#include "level_world/objects/destroyable_object_data.h"
#include "level_world/objects/game_camera.h"
#include "level_world/objects/level_object_destruction_handler.h"

namespace Drennick {

void FingerObjectDestroyHandler::OnCreated() {
    inputService = Kestro::Services::ServicesHub::Instance()->Input();
    gameCamera = GameCamera();
    radius = Kestro::Services::DataHub::Instance()->DestroyableObject()->MudByTapDestroyRadius();
}

void FingerObjectDestroyHandler::OnStarted() {
    hasStarted = true;
    Listen(true);
}

void FingerObjectDestroyHandler::OnActivated() {
    // The first activation comes before the start and must not subscribe yet; later ones must,
    // because deactivation removed the listeners.
    if (hasStarted) Listen(true);
}

void FingerObjectDestroyHandler::OnDeactivated() {
    Listen(false);
}

void FingerObjectDestroyHandler::Listen(bool value) {
    // Adding and removing walk the same list, so no event stays connected after deactivation.
    for (Event<const PointerEvent&>* event :
         {&inputService->OnPointerDown, &inputService->OnDragBegin, &inputService->OnDrag, &inputService->OnDragEnd}) {
        if (value) {
            event->Add(this, &FingerObjectDestroyHandler::DestroyUnderFinger);
        } else {
            event->Remove(this, &FingerObjectDestroyHandler::DestroyUnderFinger);
        }
    }
}

void FingerObjectDestroyHandler::DestroyUnderFinger(const PointerEvent& event) {
    const Vector3 point = gameCamera->ScreenToWorldPoint({event.position, 0});
    // The test is a circle around this one event's point, so a drag wipes mud event by event and
    // not along the line between them.
    for (const Ref<Collider2D>& mud :
         Physics2D::OverlapCircle({point.x, point.y}, radius, LayerManager::MudPhysicsLayerMask())) {
        // Colliders on the mud layer without a destruction handler are left alone.
        if (const auto piece = mud->GetComponent<LevelObjectDestructionHandler>()) piece->DestroyObject();
    }
}

}  // namespace Drennick
