/*
 * Starts particle effects on a signal: a method called by its name, or a flag that is polled each
 * frame.
 */
#include "level_world/characters/character_effects.h"

void CharacterRobberVfxTrigger::PlayMoneyVfx() {
    for (const Ref<ParticleSystem>& system : moneySystems) system->Play();
}

bool CharacterRobberVfxTrigger::CallMethod(std::string_view name) {
    if (name != "PlayMoneyVfx") return false;
    PlayMoneyVfx();
    return true;
}

void AnimatorVfxStarter::OnCreated() {
    vfx = Instantiate(vfxTemplate, GetTransform())->GetComponentInChildren<ParticleSystem>();
}

void AnimatorVfxStarter::OnFrame() {
    if (!isReady) return;
    vfx->Play();
    // Lowered after playing, so that one raise plays the effect once.
    isReady = false;
}
