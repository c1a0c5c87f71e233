#pragma once

#include "engine/audio/audio_system.h"
#include "engine/scene/component.h"

namespace Engine {

/// The place from which spatial sounds are heard. The one activated last counts; flat sounds need none.
class AudioListener final : public Component {
private:
    void OnActivated() override { AudioSystem::Instance().listener = this; }

    AUTHORED_FIELDS(AudioListener, Component);
};

}  // namespace Engine
