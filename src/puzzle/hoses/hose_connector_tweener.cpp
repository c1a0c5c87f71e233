/*
 * Drives a connector's highlight and its look through renderer properties. StartBlinkEffect starts
 * the GlowPulse, which writes the glow back through SetTintEffect, and plays a star effect that is
 * created on first use and then kept. StopBlinkEffect lets the beat finish and stops the star.
 */
#include "puzzle/hoses/hose_connector_tweener.h"

#include "engine/particles/particle_system.h"
#include "game_services/assets/vfx_asset_service.h"
#include "puzzle/puzzle_services.h"

namespace Drennick::Pipes {
namespace {

constexpr PropertyId shadowOffsetId{"_OutlineRange"};
constexpr float swell = 1.2f;
const Vector3 starOffset{-1, 0, -5};  ///< In front of the connector, a little to its left.

}  // namespace

void HoseConnectorTweener::OnCreated() {
    myRenderer = GetComponent<Renderer>();
    SetTintEffect(GlowPulse::restingGlow);
}

void HoseConnectorTweener::OnDeactivated() {
    sequence.Kill();
}

// Start replaces a running pulse, so calling this twice does not stack two. A star that could not
// be created is tried again on the next call.
void HoseConnectorTweener::StartBlinkEffect() {
    if (!VFXStarEffect) CreateStarEffect();
    if (VFXStarEffect) {
        if (const Ref<ParticleSystem> star = VFXStarEffect->GetComponentInChildren<ParticleSystem>()) star->Play(true);
    }
    sequence.Start(this, GetTransform(), Vector3(1), swell, [this](float glow) { SetTintEffect(glow); });
}

void HoseConnectorTweener::StopBlinkEffect() {
    if (!sequence.IsRunning()) return;
    sequence.Finish();
    if (!VFXStarEffect) return;
    if (const Ref<ParticleSystem> star = VFXStarEffect->GetComponentInChildren<ParticleSystem>()) star->Stop(true);
}

void HoseConnectorTweener::CreateStarEffect() {
    const Ref<Kestro::Services::VFXAssetService> effects = Effects();
    const Ref<SceneObject> effect = effects ? effects->LoadVFXEffect(VFXEffectType::ConnectorStar) : nullptr;
    if (!effect) return;
    VFXStarEffect = Instantiate(effect, GetTransform());
    if (!VFXStarEffect) return;
    const Ref<Transform> star = VFXStarEffect->GetTransform();
    // The offset is added in world space: a star at (4, 2, 0) moves to (3, 2, -5).
    star->SetPosition(star->Position() + starOffset);
}

void HoseConnectorTweener::SetMaterial(const std::shared_ptr<Material>& mat, Color col, PropertyId id) {
    if (myRenderer) {
        if (mat) myRenderer->SetSharedMaterial(mat);
        myRenderer->Properties().SetColor(id, col);
    }
    // Raised last, and even without a renderer, so listeners can put their own state over the new
    // material.
    OnMaterialSet.Raise();
}

void HoseConnectorTweener::SetShadowYPos(float shadowYPos) {
    if (myRenderer) myRenderer->Properties().SetFloat(shadowOffsetId, shadowYPos);
}

void HoseConnectorTweener::SetTintEffect(float percent) {
    if (myRenderer) myRenderer->Properties().SetFloat(GlowPulse::glowId, percent);
}

}  // namespace Drennick::Pipes
