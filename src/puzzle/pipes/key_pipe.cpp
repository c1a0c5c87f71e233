#include "puzzle/pipes/key_pipe.h"

#include "engine/tween/tween.h"
#include "game_services/data/data_hub.h"
#include "level_world/objects/level_key.h"
#include "puzzle/pipes/pipes_data.h"

namespace Drennick::Pipes {

void KeyPipe::SetHasActiveWaterFlow(bool value) {
    hasActiveWaterFlow = value;
    if (!levelKey) return;
    const auto data = Kestro::Services::DataHub::Instance()->PipesData();
    const float delay = Length() * 0.5f / (data ? data->WaterSpeed() : 2);
    // Owned by the pipe, so that the flight ends with its segment.
    Tween::DelayedCall(this, delay, [key = levelKey] {
        if (key) key->Fly();
    });
}

}  // namespace Drennick::Pipes
