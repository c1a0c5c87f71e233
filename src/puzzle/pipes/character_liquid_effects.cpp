/*
 * Both controllers match particle systems to marked meshes at start, then act in the late frame
 * once a flag is set. The fire flag is a one-shot: the flames are started and the flag drops. The
 * foam flag stays up, so its particles are steered again in each late frame until a caller clears
 * it.
 */
#include "puzzle/pipes/character_liquid_effects.h"

#include "engine/render/mesh_renderer.h"

namespace Drennick::Pipes {
namespace {

// A marker without a mesh renderer leaves the system's shape as it was.
void EmitFrom(const Ref<ParticleSystem>& particles, const Ref<MeshMarker>& marker) {
    if (!particles) return;
    if (const Ref<MeshRenderer> mesh = marker->GetComponent<MeshRenderer>()) particles->SetShapeMeshes({mesh});
}

}  // namespace

void FireController::OnStarted() {
    for (const Ref<MeshMarker>& marker : FindObjectsOfType<MeshMarker>()) {
        const auto* flames = dictionary.Find(marker->myMeshPart);
        if (!flames) continue;
        for (const Ref<ParticleSystem>& particles : *flames) EmitFrom(particles, marker);
    }
}

void FireController::OnLateFrame() {
    if (!isFlameActivated) return;
    for (const auto& [part, flames] : dictionary) {
        for (const Ref<ParticleSystem>& particles : flames) {
            if (!particles) continue;
            particles->SetLooping(true);
            particles->Play();
        }
    }
    isFlameActivated = false;
}

void FoamController::OnStarted() {
    const Ref<ParticleSystem> body = foamArray.size() > 0 ? foamArray[0] : nullptr;
    const Ref<ParticleSystem> head = foamArray.size() > 1 ? foamArray[1] : nullptr;
    for (const Ref<MeshMarker>& marker : FindObjectsOfType<MeshMarker>()) {
        switch (marker->myMeshPart) {
            case MeshMarker::MeshPart::None:
                if (head) head->GetObject()->SetActive(false);
                break;
            case MeshMarker::MeshPart::Head:
                EmitFrom(head, marker);
                break;
            case MeshMarker::MeshPart::Body:
                EmitFrom(body, marker);
                break;
            default:
                break;
        }
    }
}

void FoamController::OnLateFrame() {
    if (!isShowerActivated) return;
    for (const Ref<ParticleSystem>& foam : foamArray) {
        if (!foam) continue;
        for (Particle& particle : foam->Particles()) {
            // Speed follows the share of life left: with flowSpeed at -1.5, a particle with 1 of
            // its 2 seconds left moves at -0.75, and it slows towards zero as it expires.
            particle.velocity = {0, particle.remainingLifetime / particle.startLifetime * flowSpeed, 0};
        }
        foam->SetLooping(false);
    }
}

}  // namespace Drennick::Pipes
