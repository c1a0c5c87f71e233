/*
 * Declares the one call that adds the physics types to a registry.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace Engine
