/*
 * Prepares a connector's preview model by clearing its outline at creation, and plays a short
 * effect over it when called directly or by method name. Each play makes its own copy of the
 * effect, which is destroyed after a fixed delay.
 */
#include "app_flow/collection/connector_preview_handler.h"

#include "engine/particles/particle_system.h"
#include "engine/render/mesh_renderer.h"
#include "game_services/assets/asset_services.h"
#include "game_services/services_hub.h"

namespace Kestro::Gui {

namespace {

// The delay handed to `Destroy`; an effect that runs longer is cut off.
constexpr float effectLifetime = 2;

}  // namespace

void ConnectorPreviewHandler::OnCreated() {
    // Each renderer's own parameters, so that the shared materials keep their outline.
    for (const Ref<MeshRenderer>& renderer : GetComponentsInChildren<MeshRenderer>()) {
        // Starts from the renderer's present block, so the other values set in it survive when it
        // is written back.
        PropertyBlock properties = renderer->GetPropertyBlock();
        properties.SetFloat("_OutlineRange", 0);
        properties.SetFloat("_OutlineRange_Z", 0);
        renderer->SetPropertyBlock(properties);
    }
}

void ConnectorPreviewHandler::PlayConnectionEffect() {
    const Ref<SceneObject> effect = Services::ServicesHub::Instance()->AssetServices()->VFXService()->LoadVFXEffect(
        Services::VFXEffectType::Connector_Preview_Connection);
    // Without the effect asset the call does nothing.
    if (!effect) return;
    const Ref<SceneObject> instance = Instantiate(effect, effectRoot);
    if (const auto particles = instance->GetTransform()->GetComponentInChildren<ParticleSystem>()) particles->Play();
    Destroy(instance, effectLifetime);
}

bool ConnectorPreviewHandler::CallMethod(std::string_view name) {
    // The name is matched as text, so a renamed method needs this string and the callers' data
    // changed with it. False tells the caller that the name is not handled here.
    if (name != "PlayConnectionEffect") return false;
    PlayConnectionEffect();
    return true;
}

}  // namespace Kestro::Gui
