/*
 * Holds a gradient as an asset and lends it by reference, valid while the asset lives.
 */
#pragma once

#include "engine/engine.h"

namespace Kestro::Services {

class CameraData : public Asset {
public:
    const Gradient& FunFairBackgroundGradient() const { return funFairBackgroundGradient; }

private:
    Gradient funFairBackgroundGradient;

    AUTHORED_FIELDS(CameraData, Asset, funFairBackgroundGradient);
};

}  // namespace Kestro::Services
