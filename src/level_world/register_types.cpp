#include "level_world/register_types.h"

#include "level_world/characters/register_types.h"
#include "level_world/helpers/gizmos.h"
#include "level_world/input_camera/camera_follow.h"
#include "level_world/input_camera/camera_shakes_container.h"
#include "level_world/input_camera/camera_tweener.h"
#include "level_world/input_camera/ignore_collisions.h"
#include "level_world/input_camera/input_manager.h"
#include "level_world/objects/destroyable_object_data.h"
#include "level_world/objects/explosion_influenced_object.h"
#include "level_world/objects/fractures_handler.h"
#include "level_world/sand_liquid/sand_levels_data.h"

namespace Drennick {

void RegisterLevelWorldTypes(TypeRegistry& types) {
    RegisterCharacterTypes(types);
    types.Add<InputManager, CameraTweener, Kestro::HelperClasses::IgnoreCollisions, Utils::Draw_CubeGizmo>();
    // The builder has a shakes container of the same name for its own scene; this one is only added by code.
    types.Add<Cameras::CameraCombinedFollowDistantly>();
    types.Add<DestroyableObjectData, ExplosionInfluencedObject, FracturesHandler, SandLevelsData>();
}

}  // namespace Drennick
