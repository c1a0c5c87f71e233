#pragma once

#include "engine/render/renderer.h"

namespace Drennick::Characters {

/// Grows the goo over a character, and hides the character once it is covered.
class GooBehaviour : public Behaviour {
public:
    /// Without a character the goo only grows.
    void SetCharacterUnderGoo(const Ref<SceneObject>& character);

private:
    void OnStarted() override;
    void OnFrame() override;

    Ref<Renderer> gooRenderer;
    Ref<SceneObject> characterUnderGoo;

    AUTHORED_FIELDS(GooBehaviour, Behaviour);
};

}  // namespace Drennick::Characters
