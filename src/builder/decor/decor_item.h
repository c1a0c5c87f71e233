#pragma once

#include "engine/engine.h"
#include "engine/particles/particle_system.h"
#include "engine/tween/tween.h"

namespace Modules::UiKit::Builder {

/// One piece of a decor object.
class DecorItem : public Behaviour {
public:
    /// Part of its saved key, and the name of its reward.
    std::string GetName() const { return "decor_" + Name(); }
    void SetActive(bool value) { root->GetObject()->SetActive(value); }

    virtual void OpenPreview();
    virtual void ClosePreview();
    /// Shows the piece for good.
    virtual void OpenVFXPlay();

protected:
    /// Seconds that the camera is given to arrive before a piece appears.
    static constexpr float showDelay = 0.6f;
    static constexpr float resizeTime = 0.3f;

    /// Replaces whatever the piece was doing.
    const Sequence& RestartSequence();
    void ShowWith(const std::vector<Ref<ParticleSystem>>& effects);

private:
    Ref<Transform> root;
    std::vector<Ref<ParticleSystem>> showVfx;
    Sequence showSequence;

    AUTHORED_FIELDS(DecorItem, Behaviour, root, showVfx);
};

}  // namespace Modules::UiKit::Builder
