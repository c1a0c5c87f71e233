#pragma once

#include "engine/engine.h"

namespace Kestro::Gui {

/// One step of a scale animation.
class ScaleData : public Asset {
public:
    Curve ease;
    float duration = 0;
    Vector3 scale{1};

    AUTHORED_FIELDS(ScaleData, Asset, ease, duration, scale);
};

}  // namespace Kestro::Gui
