#pragma once

#include "puzzle/pipes/pipe.h"

namespace Drennick::Pipes {

/// A pipe with a level key inside, which flies out once liquid has run half way through.
class KeyPipe : public Pipe {
public:
    /// Every change, on or off, sends the key; a key that has been collected stays put.
    void SetHasActiveWaterFlow(bool value) override;

private:
    /// Told to "Fly" by name.
    Ref<SceneObject> levelKey;

    AUTHORED_FIELDS(KeyPipe, Pipe, levelKey);
};

}  // namespace Drennick::Pipes
