#include "engine/engine.h"
#include "engine/physics/physics_types.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Layers>();
    RegisterPhysicsTypes(types);
}

}  // namespace Engine
