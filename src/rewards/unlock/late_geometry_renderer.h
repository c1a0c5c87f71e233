#pragma once

#include "engine/render/camera.h"

namespace Kestro::Gui {

/// Draws one object over the rest of the scene, with a camera of its own that follows the game camera.
class LateGeometryRenderer : public Behaviour {
public:
    /// On the "LateGeometry" layer.
    static Ref<LateGeometryRenderer> Create(const Ref<SceneObject>& target);

    /// Moves `target` and its children to `layer`, the only one that the camera draws.
    void Initialize(const Ref<SceneObject>& target, int layer);

private:
    static constexpr float cameraDepth = 10;

    void OnCreated() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

    Ref<SceneObject> target;
    int targetLayer = 0;  ///< To give back when done.
    Ref<Camera> lateCamera;

    AUTHORED_FIELDS(LateGeometryRenderer, Behaviour);
};

}  // namespace Kestro::Gui
