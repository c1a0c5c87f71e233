/*
 * Declares the call that registers the UI's types.
 */
#pragma once

namespace Engine {

class TypeRegistry;

void RegisterWidgetTypes(TypeRegistry& types);

}  // namespace Engine
