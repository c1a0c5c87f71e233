#pragma once

#include "engine/render/model/recipe.h"

namespace Engine {

bool IsShapeName(const std::string& name);

/// The surface of the recipe's own shape, before its pose.
Surface BuildShape(const Recipe& recipe, float detail);

}  // namespace Engine
