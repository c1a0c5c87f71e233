#include "engine/audio/audio_types.h"
#include "engine/engine.h"
#include "engine/physics/physics_types.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Layers>();
    RegisterAudioTypes(types);
    RegisterPhysicsTypes(types);
}

}  // namespace Engine
