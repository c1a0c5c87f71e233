#pragma once

#include "engine/particles/particle_system.h"

/// Throws the robber's money when his clips say so.
class CharacterRobberVfxTrigger : public Behaviour {
public:
    void PlayMoneyVfx();
    bool CallMethod(std::string_view name) override;

private:
    std::vector<Ref<ParticleSystem>> moneySystems;

    AUTHORED_FIELDS(CharacterRobberVfxTrigger, Behaviour, moneySystems);
};

/// Plays an effect each time that a clip raises `isReady`.
class AnimatorVfxStarter : public Behaviour {
private:
    void OnCreated() override;
    void OnFrame() override;

    Ref<SceneObject> vfxTemplate;
    bool isReady = false;
    Ref<ParticleSystem> vfx;

    AUTHORED_FIELDS(AnimatorVfxStarter, Behaviour, vfxTemplate, isReady);
};
