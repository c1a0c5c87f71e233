#include "puzzle/register_types.h"

#include "puzzle/pipes/pipes_data.h"
#include "puzzle/segments/levels/levels_data.h"
#include "puzzle/segments/markers.h"

namespace Drennick::Pipes {

void RegisterPuzzleTypes(TypeRegistry& types) {
    types.Add<PipesData, LevelsData, ReferenceLevel, ReferenceLevelGroup>();
    types.Add<RoomMarker, FinalVfxMarker, MeshMarker, SpeciallLevelFlipItem, ListTemplatesContainer,
              LevelDesignRotationObject>();
}

}  // namespace Drennick::Pipes
