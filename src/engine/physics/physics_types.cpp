/*
 * Adds the physics settings asset and the 3D and 2D colliders and bodies to the type registry in
 * one call.
 */
#include "engine/physics/physics_types.h"

#include "engine/physics/2d/physics_2d.h"
#include "engine/physics/3d/physics.h"
#include "engine/physics/physics_settings.h"

namespace Engine {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Add<PhysicsSettings, BoxCollider, SphereCollider, Rigidbody>();
    types.Add<BoxCollider2D, CircleCollider2D, EdgeCollider2D, PolygonCollider2D, Rigidbody2D>();
}

}  // namespace Engine
