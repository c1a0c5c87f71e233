#pragma once

#include "app/register_types.h"
#include "engine/physics/2d/collider_2d.h"
#include "engine/render/mesh_renderer.h"
#include "support/engine_test.h"

namespace Drennick {

/// A world that knows the game's types.
class SandTest : public EngineTest {
protected:
    SandTest() { App::RegisterAllTypes(Types()); }
};

}  // namespace Drennick
