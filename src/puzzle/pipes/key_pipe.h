#pragma once

#include "level_world/objects/level_key.h"
#include "puzzle/pipes/pipe.h"

namespace Drennick::Pipes {

/// A pipe with a level key inside, which flies out once liquid has run half way through.
class KeyPipe : public Pipe {
public:
    /// Every change, on or off, sends the key; a key that has been collected stays put.
    void SetHasActiveWaterFlow(bool value) override;

private:
    Ref<LevelKey> levelKey;  ///< Optional.

    AUTHORED_FIELDS(KeyPipe, Pipe, levelKey);
};

}  // namespace Drennick::Pipes
