/*
 * Holds authored timings and a radius behind read-only accessors.
 */
#pragma once

#include "engine/engine.h"

namespace Drennick {

/// The tuning of breakable things.
class DestroyableObjectData : public Asset {
public:
    float ScaleDownDelay() const { return scaleDownDelay; }
    float ScaleDownDuration() const { return scaleDownDuration; }
    float MudByTapDestroyRadius() const { return mudByTapDestroyRadius; }

private:
    float scaleDownDelay = 1.2f;
    float scaleDownDuration = 0.5f;
    // Each `FingerObjectDestroyHandler` copies this when it is created, so a later change does not
    // reach those that exist. It is measured in world units.
    float mudByTapDestroyRadius = 0.5f;

    AUTHORED_FIELDS(DestroyableObjectData, Asset, scaleDownDelay, scaleDownDuration, mudByTapDestroyRadius);
};

}  // namespace Drennick
