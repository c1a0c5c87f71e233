#pragma once

#include "engine/engine.h"

namespace Kestro::Services {
class IGameEventService;
class ISoundsService;
}  // namespace Kestro::Services

namespace Drennick::Sounds {

/// Plays the sounds of the key events while it is active.
class KeySoundController : public Behaviour {
private:
    void OnCreated() override;
    void OnActivated() override;
    void OnDeactivated() override;

    void PlayCollected();
    void PlayFlying();
    void PlayBoxDestroyed();

    Ref<Kestro::Services::IGameEventService> gameEventService;
    Ref<Kestro::Services::ISoundsService> soundsService;

    AUTHORED_FIELDS(KeySoundController, Behaviour);
};

}  // namespace Drennick::Sounds
