/*
 * Loads a config's clip from its path on demand and keeps it; a failed load keeps nothing, so the
 * next call tries again.
 */
#include "game_services/sound/sound_config.h"

namespace Kestro::Services {

std::shared_ptr<AudioClip> SoundConfig::LoadReferencedClip() {
    if (audioClip || referencedClip.empty()) return audioClip;
    try {
        return audioClip = Assets().Load<AudioClip>(referencedClip);
    } catch (const ContentError&) {
        return nullptr;  // The game goes on without this sound.
    }
}

TaskOf<std::shared_ptr<AudioClip>> SoundConfig::LoadReferencedClipAsync() {
    // The config may go away during the wait, and the result is then null.
    const Ref<SoundConfig> self = this;
    if (!audioClip) co_await NextFrame();
    co_return self ? self->LoadReferencedClip() : nullptr;
}

}  // namespace Kestro::Services
