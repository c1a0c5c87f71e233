#include "engine/engine.h"

namespace Engine {

void RegisterEngineTypes(TypeRegistry& types) {
    types.Add<Layers>();
}

}  // namespace Engine
