#pragma once

#include "engine/engine.h"

namespace Engine {
class Camera;
class MeshRenderer;
}  // namespace Engine
namespace Kestro::Services {
class Level;
}

namespace Drennick {

/// Draws the free liquid into a texture of half the screen's resolution, which a quad shows as one liquid surface.
/// Its clear colour is the theme's, so that the surface's soft edges blend into the room.
class CameraLiquidRender : public Behaviour {
public:
    void RebuildRenderTexture();

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void OnSegmentActivated(Ref<Kestro::Services::Level> level);

    float backColorMultiplier = 2;
    Ref<Camera> effectCamera;
    Ref<MeshRenderer> quadRenderer;

    AUTHORED_FIELDS(CameraLiquidRender, Behaviour, backColorMultiplier);
};

}  // namespace Drennick
