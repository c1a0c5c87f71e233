/*
 * Applies a change to a whole subtree of scene objects, draws one, or looks up components above an
 * object. The setters and PlayFX walk lists that the engine gathers, whereas Render fills its list
 * with the header's depth-first collector and only reads the hierarchy.
 */
#include "framework/extensions/scene_object_extension.h"

#include "engine/animation/animator.h"
#include "engine/particles/particle_system.h"
#include "engine/render/drawing.h"
#include "engine/render/mesh_renderer.h"

namespace Modules::General::SceneObjectExtension {

void SetLayerRecursively(const Ref<SceneObject>& go, int newLayer) {
    if (!go) return;
    for (const Ref<Transform>& node : go->GetComponentsInChildren<Transform>(true))
        node->GetObject()->SetLayer(newLayer);
}

void SetSortingLayerRecursively(const Ref<SceneObject>& go, const std::string& newLayer, std::optional<int> newOrder) {
    if (!go) return;
    for (const Ref<Drawable>& drawable : go->GetComponentsInChildren<Drawable>(true)) {
        drawable->SetSortingLayerName(newLayer);
        // Without a new order each drawable keeps its own, so the stacking within the subtree
        // survives.
        if (newOrder) drawable->SetSortingOrder(*newOrder);
    }
}

Ref<Component> GetComponentOnlyInParent(const Ref<SceneObject>& go, Reader::Accepts type) {
    for (Ref<Transform> ancestor = go->GetTransform()->Parent(); ancestor; ancestor = ancestor->Parent()) {
        // Skips this ancestor but goes on climbing, since one further up may still be active.
        if (!ancestor->GetObject()->ActiveInHierarchy()) continue;
        for (const Ref<Component>& component : ancestor->GetComponents<Component>()) {
            if (type(component.Get())) return component;
        }
    }
    return nullptr;
}

void Render(const Ref<SceneObject>& go, Vector3 position, Quaternion rotation, Vector3 scale) {
    std::vector<Ref<MeshRenderer>> renderers;
    FindComponentsInChildren(go, renderers);
    for (const Ref<MeshRenderer>& renderer : renderers) {
        const std::shared_ptr<Mesh>& mesh = renderer->GetMesh();
        if (!mesh) continue;
        const Ref<Transform> part = renderer->GetTransform();
        // Each part keeps its world offset from the object: with the object at x = 1, a part at x
        // = 3 and `position` at x = 10, the part is drawn at x = 12.
        const Matrix4 matrix = Trs(position + (part->Position() - go->GetTransform()->Position()),
                                   rotation * part->Rotation(), scale * part->LossyScale());
        const auto& materials = renderer->SharedMaterials();
        // Slot i draws sub-mesh i, so the shorter list sets the limit: three materials on two
        // sub-meshes draw slots 0 and 1. An empty slot is skipped without shifting the later ones.
        for (int slot = 0; slot < std::min<int>(std::ssize(materials), mesh->SubMeshCount()); ++slot) {
            if (materials[slot]) Slot<Drawing>().Immediate().DrawMesh(mesh, matrix, materials[slot], slot, 0);
        }
    }
}

}  // namespace Modules::General::SceneObjectExtension

namespace Modules::General::SceneObjectAnimationExtension {

void PlayFX(const Ref<SceneObject>& go) {
    for (const Ref<ParticleSystem>& particles : go->GetComponentsInChildren<ParticleSystem>()) particles->Play();
    for (const Ref<Animator>& animator : go->GetComponentsInChildren<Animator>()) animator->PlayClip();
}

}  // namespace Modules::General::SceneObjectAnimationExtension
