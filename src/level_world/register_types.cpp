/*
 * Enters the level world's types into the registry that the caller passes in. The character types
 * come first, through a function of their own, and the rest follow in batches: input and camera,
 * destroyable objects, collectibles and stars, sand and liquid, helpers, and sounds. Nothing is
 * created here; the calls name types only.
 */
#include "level_world/register_types.h"

#include "level_world/characters/register_types.h"
#include "level_world/helpers/gizmos.h"
#include "level_world/helpers/projectile_behaviour.h"
#include "level_world/helpers/random_animation_on_enable.h"
#include "level_world/helpers/screenshot.h"
#include "level_world/input_camera/camera_follow.h"
#include "level_world/input_camera/camera_shakes_container.h"
#include "level_world/input_camera/camera_tweener.h"
#include "level_world/input_camera/ignore_collisions.h"
#include "level_world/input_camera/input_manager.h"
#include "level_world/objects/coins_flight_controller.h"
#include "level_world/objects/destroyable_object_data.h"
#include "level_world/objects/explosion_influenced_object.h"
#include "level_world/objects/finger_object_destroy_handler.h"
#include "level_world/objects/fractures_handler.h"
#include "level_world/objects/key_sound_controller.h"
#include "level_world/objects/level_coin.h"
#include "level_world/objects/level_key.h"
#include "level_world/objects/level_object_destruction_handler.h"
#include "level_world/objects/stars_handler.h"
#include "level_world/sand_liquid/camera_liquid_render.h"
#include "level_world/sand_liquid/funnel.h"
#include "level_world/sand_liquid/funnel_particles_handler.h"
#include "level_world/sand_liquid/level_sand_handler.h"
#include "level_world/sand_liquid/level_sand_obstacle.h"
#include "level_world/sand_liquid/liquid_container.h"
#include "level_world/sand_liquid/liquid_particle.h"
#include "level_world/sand_liquid/liquid_pool.h"
#include "level_world/sand_liquid/sand_levels_data.h"
#include "level_world/sand_liquid/sand_tutorial.h"
#include "level_world/widgets/ui_sounds.h"

namespace Drennick {

void RegisterLevelWorldTypes(TypeRegistry& types) {
    RegisterCharacterTypes(types);
    types.Add<InputManager, CameraTweener, Kestro::HelperClasses::IgnoreCollisions, Utils::Draw_CubeGizmo>();
    // The builder has a shakes container of the same name for its own scene; this one is only added by code.
    types.Add<Cameras::CameraCombinedFollowDistantly>();
    types.Add<DestroyableObjectData, ExplosionInfluencedObject, FracturesHandler, SandLevelsData>();
    // StarsHandler holds its StarController objects in an authored field, so the two belong
    // together here.
    types.Add<LevelCollectible, LevelCoin, LevelKey, CoinsFlightController, StarsHandler, StarController,
              Sounds::KeySoundController>();
    // ShatteredObjectController is nested in the handler, hence the qualified name. MudController
    // works on these handlers but has no entry in this function: it is an Object that gets its
    // pieces through its constructor.
    types.Add<LevelObjectDestructionHandler, LevelObjectDestructionHandler::ShatteredObjectController,
              FingerObjectDestroyHandler>();
    types.Add<InputManager, Kestro::HelperClasses::IgnoreCollisions, Utils::Draw_CubeGizmo>();
    types.Add<DestroyableObjectData, ExplosionInfluencedObject, FracturesHandler>();
    // Several of these find each other by type at run time: Funnel looks for a
    // FunnelParticlesHandler among its children, and LevelSandHandler looks for LevelSandHole
    // below it and for LevelSandObstacle above a collider that was hit. DensityMap and
    // MeshGenerator are not listed, as LevelSandHandler builds them itself.
    types.Add<SandLevelsData, LiquidData, LiquidCameraController, CameraLiquidRender, LevelSandHandler, LevelSandHole,
              LevelSandObstacle, LiquidContainer, LiquidParticle, LiquidSource, LiquidPool, Funnel,
              FunnelParticlesHandler, SandTutorial>();
    // A template argument stands for exactly one type, so both projectile behaviours are named.
    types.Add<HelperClasses::Projectile::ProjectileBehaviour, HelperClasses::Projectile::OrientedProjectileBehaviour,
              Kestro::HelperClasses::RandomAnimationOnEnable, Kestro::HelperClasses::Screenshot>();
    types.Add<Sounds::ButtonSound, Sounds::PopupSound, Sounds::ShopSoundsController, SpecialSoundPlayerForItem,
              Vibrations::GameVibrationController>();
}

}  // namespace Drennick
