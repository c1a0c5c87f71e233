#pragma once

#include "engine/engine.h"

namespace Kestro::Services {

void RegisterGameServicesTypes(TypeRegistry& types);

}  // namespace Kestro::Services
