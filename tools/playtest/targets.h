#pragma once

#include "engine/engine.h"

namespace Playtest {

/// Something that a touch would reach now, and where on the screen.
struct Target {
    std::string path;
    Vector2 position;
};

std::vector<Target> Targets();
/// The target whose path ends with `pathEnd`. Finding the targets costs more than a frame: look for several among
/// one list.
std::optional<Target> FindTarget(const std::string& pathEnd, const std::vector<Target>& among = Targets());

/// The screen position of "X,Y" (from the top left), of a target, or of any other active object.
Vector2 Locate(const std::string& where);

/// What `look` prints.
DataValue Look();

}  // namespace Playtest
