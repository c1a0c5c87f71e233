#pragma once

#include "engine/assets/authored.h"

namespace Engine {

/// One volume for all the sources that are routed through it.
class AudioMixerGroup final : public Asset {
public:
    float volume = 1;

    AUTHORED_FIELDS(AudioMixerGroup, Asset, volume);
};

}  // namespace Engine
