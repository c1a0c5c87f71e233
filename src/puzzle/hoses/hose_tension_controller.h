#pragma once

#include "engine/engine.h"

namespace Drennick::Pipes {

class ElasticRopeController;
class HoseSoundHandler;

/// Notices when a dragged hose is at full stretch: the hose wobbles, creaks once, and the phone pulses.
class HoseTensionController : public Object {
public:
    HoseTensionController(Ref<HoseSoundHandler> soundHandler, Ref<ElasticRopeController> ropeController,
                          float hoseMaxLength);

    /// `currentLength` is the distance in x and y from the dragged end to the hose's root.
    void UpdateHoseLength(float currentLength);

    bool IsHoseMaxTensionReached() const { return isHoseMaxTensionReached; }
    void SetIsHoseMaxTensionReached(bool value);

private:
    Ref<HoseSoundHandler> soundHandler;
    Ref<ElasticRopeController> ropeController;
    float maxHoseLength;  ///< A little short of the hose's reach, so that full stretch is felt before the stop.
    bool isHoseMaxTensionReached = false;
};

}  // namespace Drennick::Pipes
