/*
 * Enters the audio types into the registry that the caller passes and ties ".ogg" files to
 * `AudioClip::FromFile`.
 */
#include "engine/audio/audio_types.h"

#include "engine/assets/type_registry.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"

namespace Engine {

void RegisterAudioTypes(TypeRegistry& types) {
    types.Add<AudioListener, AudioMixerGroup, AudioSource>();
    types.AddLoader<AudioClip>(".ogg", AudioClip::FromFile);
}

}  // namespace Engine
