/*
 * Looks the camera up afresh on each call and stores nothing, so callers see a change of camera at
 * once.
 */
#include "level_world/objects/game_camera.h"

#include "engine/render/camera.h"
#include "game_services/boot/game_manager.h"

namespace Drennick {

Ref<Camera> GameCamera() {
    if (const auto manager = Kestro::Services::GameManager::InstanceIfExist()) return manager->GameCamera();
    return Camera::Main();
}

}  // namespace Drennick
