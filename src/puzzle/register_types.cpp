/*
 * Hands the puzzle's types to the type registry in one pass, grouped by area: level data, pipes,
 * segments, the dungeon, markers, hoses, and valves with pins. The long include list serves the
 * template arguments below, which must be declared before they can be named. Control runs straight
 * down through the Add calls, and the registry passed in is the only thing they act on.
 */
#include "puzzle/register_types.h"

#include "engine/animation/animator.h"
#include "engine/physics/3d/collider.h"
#include "engine/ui/text/text.h"

#include "puzzle/flow_views/hose_flow_view_handler.h"
#include "puzzle/flow_views/hose_particle_system.h"
#include "puzzle/flow_views/pipe_flow_view_handler.h"
#include "puzzle/hoses/connectors_data.h"
#include "puzzle/hoses/corrugated_hose.h"
#include "puzzle/hoses/hose_connector_mesh.h"
#include "puzzle/hoses/hose_connector_tweener.h"
#include "puzzle/hoses/hose_movement_handler.h"
#include "puzzle/hoses/hose_sound_handler.h"
#include "puzzle/hoses/hose_to_hose_collision_handler.h"
#include "puzzle/hoses/hose_tween_settings.h"
#include "puzzle/hoses/rope/elastic_rope_controller.h"
#include "puzzle/hoses/rope/following_node.h"
#include "puzzle/pipes/character_liquid_effects.h"
#include "puzzle/pipes/converter_pipe.h"
#include "puzzle/pipes/key_pipe.h"
#include "puzzle/pipes/pipe_connector.h"
#include "puzzle/pipes/pipes_controller.h"
#include "puzzle/pipes/pipes_data.h"
#include "puzzle/pipes/pump.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "puzzle/segments/dungeon/cart_view_handler.h"
#include "puzzle/segments/dungeon/carts_controller.h"
#include "puzzle/segments/dungeon/coin_trigger_controller.h"
#include "puzzle/segments/dungeon/coins_cart.h"
#include "puzzle/segments/dungeon/dungeon_data.h"
#include "puzzle/segments/dungeon/level_segment_dungeon.h"
#include "puzzle/segments/level_segment.h"
#include "puzzle/segments/levels/levels_data.h"
#include "puzzle/segments/markers.h"
#include "puzzle/segments/tutorials/tutorial_controller.h"
#include "puzzle/valves_pins/blink_tweener.h"
#include "puzzle/valves_pins/pin_handler.h"
#include "puzzle/valves_pins/pin_stick_handler.h"
#include "puzzle/valves_pins/valve_handler.h"

namespace Drennick::Pipes {

// A type renamed or removed elsewhere breaks the build here, but a new type that is left out gives
// no compile error in this function. Add it to the group it belongs to, together with its header.
void RegisterPuzzleTypes(TypeRegistry& types) {
    types.Add<PipesData, LevelsData, ReferenceLevel, ReferenceLevelGroup>();
    // Some types here, such as ShowerConnector, FireController and FoamController, have no include
    // under their own name above and arrive through another header. Check for that before dropping
    // an include that seems unused.
    types
        .Add<Pipe, PipeConnector, ShowerConnector, ConverterPipe, ConverterLiquidEffectController, ParticlesColorSetter,
             Pump, KeyPipe, PipesController, WaterEffectController, FireController, FoamController>();
    types.Add<LevelSegment, TutorialController>();
    types.Add<LevelSegmentDungeon, DungeonData, CartsController, CoinsCart, CartCoreCollisionHandler, CartViewHandler,
              CoinTriggerController>();
    types.Add<RoomMarker, FinalVfxMarker, MeshMarker, SpeciallLevelFlipItem, ListTemplatesContainer,
              LevelDesignRotationObject>();
    types.Add<ElasticRopeController, FollowingNode>();
    // BaseFlowViewHandler is listed itself, next to the hose and pipe handlers; naming those two
    // does not name it for them.
    types.Add<BaseFlowViewHandler, HoseFlowViewHandler, PipeFlowViewHandler, PipeWaveSettings, HoseParticleSystem>();
    types.Add<HoseTweenSettings, ConnectorsData>();
    types.Add<CorrugatedHose, HoseConnector, HoseConnectorMesh, HoseConnectorTweener, HoseMovementHandler,
              HoseToHoseCollisionHandler, HoseSoundHandler>();
    types.Add<ValveHandler, BlinkTweener, PinHandler, PinStickHandler>();
}

}  // namespace Drennick::Pipes
