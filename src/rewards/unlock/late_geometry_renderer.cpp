/*
 * Gives a target a layer and a camera of its own, so that it is drawn on top of the picture
 * already there. Creation sets up the camera, initialization moves the target to the layer, and
 * each late frame copies the game camera's pose. Destroying the renderer gives the layer back and
 * removes the camera.
 */
#include "rewards/unlock/late_geometry_renderer.h"

#include "framework/extensions/scene_object_extension.h"
#include "game_services/boot/game_manager.h"
#include "level_world/input_camera/layer_manager.h"

namespace Kestro::Gui {

namespace Extension = Modules::General::SceneObjectExtension;

namespace {

Ref<Camera> GameCamera() {
    return Services::GameManager::Instance()->GameCamera();
}

}  // namespace

Ref<LateGeometryRenderer> LateGeometryRenderer::Create(const Ref<SceneObject>& target) {
    const Ref<LateGeometryRenderer> renderer =
        SceneObject::Create("LateGeometryRenderer")->AddComponent<LateGeometryRenderer>();
    // Initialize uses the camera that OnCreated makes, so the component has to be created first.
    renderer->Initialize(target, Drennick::LayerManager::LateGeometryLayer());
    return renderer;
}

void LateGeometryRenderer::OnCreated() {
    const Ref<SceneObject> cameraObject = SceneObject::Create(GetObject()->Name() + "_camera", GetTransform());
    lateCamera = cameraObject->AddComponent<Camera>();
    if (const Ref<Camera> gameCamera = GameCamera()) lateCamera->CopyFrom(*gameCamera);
    // Set after the copy, which would otherwise overwrite both values. Clearing nothing keeps the
    // picture drawn so far.
    lateCamera->SetClearFlags(CameraClearFlags::Nothing);
    lateCamera->SetDepth(cameraDepth);
}

void LateGeometryRenderer::Initialize(const Ref<SceneObject>& newTarget, int layer) {
    target = newTarget;
    // Read before the layer changes, because OnDestroyed gives this value back.
    targetLayer = target->Layer();
    Extension::SetLayerRecursively(target, layer);
    lateCamera->SetCullingMask(LayerMask::OfLayer(layer));
}

void LateGeometryRenderer::OnLateFrame() {
    const Ref<Camera> gameCamera = GameCamera();
    // Without a game camera the late camera keeps its last pose.
    if (!gameCamera) return;
    const Ref<Transform> follower = lateCamera->GetTransform();
    follower->SetPosition(gameCamera->GetTransform()->Position());
    follower->SetRotation(gameCamera->GetTransform()->Rotation());
}

void LateGeometryRenderer::OnDestroyed() {
    if (target) Extension::SetLayerRecursively(target, targetLayer);
    if (lateCamera) Destroy(lateCamera->GetObject());
}

}  // namespace Kestro::Gui
