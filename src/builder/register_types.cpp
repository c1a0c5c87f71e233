/*
 * Adds the builder's types to the registry it is given: data, service, scene, items, decor,
 * trophies, cameras, ambience and screen. The list is kept by hand and grouped by area, so a new
 * type reaches the registry through this function only once it is named here.
 */
#include "builder/register_types.h"

#include "builder/ambience/builder_character_animations.h"
#include "builder/ambience/builder_free_look_tutorial.h"
#include "builder/ambience/cannon.h"
#include "builder/ambience/hot_air_balloon.h"
#include "builder/ambience/light_bulbs_controller.h"
#include "builder/cameras/builder_free_look_target.h"
#include "builder/cameras/builder_scroll_zone.h"
#include "builder/cameras/camera_shakes_container.h"
#include "builder/cameras/custom_builder_cameras.h"
#include "builder/cameras/gradient_background.h"
#include "builder/data/builder_common_data.h"
#include "builder/data/builder_data.h"
#include "builder/decor/custom_decor_item.h"
#include "builder/game/custom_builder_screen.h"
#include "builder/game/custom_builder_service.h"
#include "builder/items/custom_item_group.h"
#include "builder/items/item_group_vfx.h"
#include "builder/items/item_group_zero_building.h"
#include "builder/scene/builder_clouds_of_war_vfx.h"
#include "builder/scene/builder_controller.h"
#include "builder/scene/location_controller.h"
#include "builder/scene/location_lock_visual.h"
#include "builder/screen/builder_button.h"
#include "builder/screen/builder_decorations.h"
#include "builder/screen/builder_screen_touch_zone.h"
#include "builder/screen/builder_unlock_panel.h"
#include "builder/screen/builder_variant_cell.h"
#include "builder/screen/decor_cell.h"
#include "builder/screen/new_trophy_unlock_panel.h"
#include "builder/trophies/trophy_animator.h"
#include "builder/trophies/trophy_roots.h"
#include "engine/ui/canvas/canvas.h"

namespace Modules::UiKit::Builder {

void RegisterBuilderTypes(TypeRegistry& types) {
    // BuilderVfxData has no include of its own above; its header comes in through
    // item_group_vfx.h.
    types.Add<BuilderData, BuilderCommonData, BuilderVfxData>();
    types.Add<CustomBuilderService, CustomBuilderScreen>();
    // These depend on one another in the scene: the controller gathers the locations among its
    // children, and the clouds require a location controller beside them.
    types.Add<BuilderController, LocationController, LocationLockVisual, BuilderCloudsOfWarVfx>();
    // The base group is listed as well as its subclass. ItemGroupVfx needs a group beside it,
    // while a group refers to its ruin through an authored field and works without one.
    types.Add<ItemGroup, CustomItemGroup, ItemGroupVfx, ItemGroupZeroBuilding>();
    types.Add<DecorObject, DecorItem, CustomDecorItem, CustomColliderExtensionForDecor>();
    types.Add<TrophyRoots, TrophyAnimator, TrophyAnimatorAppearanceStateBehaviour>();
    // The general cameras and this game's own are both added.
    types.Add<BuilderCameraController, BuilderCameraScrollController, BuilderFreeLookCameraController,
              CustomBuilderCameraController, CustomBuilderCameraScrollController, CustomBuilderFreeLookCameraController,
              BuilderFreeLookTarget, BuilderScrollZone, CameraShakesContainer, GradientBackground>();
    types.Add<BuilderFreeLookTutorial, BuilderCharacterAnimations, JudgeAnimationEventSilencer, Cannon, CannonAnimation,
              HotAirBalloon, LightBulbsController>();
    // The general screen stands here with its parts, apart from this game's screen, which is added
    // with the service.
    types.Add<BuilderScreen, BuilderButton, BuilderScreenTouchZone, BuilderUnlockPanel, BuilderVariantCell,
              BuilderDecorations, DecorCell, NewTrophyUnlockPanel>();
}

}  // namespace Modules::UiKit::Builder
