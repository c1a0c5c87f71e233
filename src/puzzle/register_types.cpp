#include "puzzle/register_types.h"

#include "puzzle/pipes/character_liquid_effects.h"
#include "puzzle/pipes/converter_pipe.h"
#include "puzzle/pipes/key_pipe.h"
#include "puzzle/pipes/pipe_connector.h"
#include "puzzle/pipes/pipes_controller.h"
#include "puzzle/pipes/pipes_data.h"
#include "puzzle/pipes/pump.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "puzzle/segments/level_segment.h"
#include "puzzle/segments/levels/levels_data.h"
#include "puzzle/segments/markers.h"
#include "puzzle/segments/tutorials/tutorial_controller.h"

namespace Drennick::Pipes {

void RegisterPuzzleTypes(TypeRegistry& types) {
    types.Add<PipesData, LevelsData, ReferenceLevel, ReferenceLevelGroup>();
    types
        .Add<Pipe, PipeConnector, ShowerConnector, ConverterPipe, ConverterLiquidEffectController, ParticlesColorSetter,
             Pump, KeyPipe, PipesController, WaterEffectController, FireController, FoamController>();
    types.Add<LevelSegment, TutorialController>();
    types.Add<RoomMarker, FinalVfxMarker, MeshMarker, SpeciallLevelFlipItem, ListTemplatesContainer,
              LevelDesignRotationObject>();
}

}  // namespace Drennick::Pipes
