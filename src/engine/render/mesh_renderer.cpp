#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace Engine {

Bounds MeshRenderer::GetBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(sceneObject->RawTransform().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh || !IsInView(list)) return;
    const Matrix4& toWorld = sceneObject->RawTransform().LocalToWorld();
    const float scale = std::max(
        {glm::length(Vector3(toWorld[0])), glm::length(Vector3(toWorld[1])), glm::length(Vector3(toWorld[2]))});
    // Of the build drawn: a model drawn small is not built in full.
    const Mesh& drawn = mesh->ForScreen(list.PixelsPerUnit() * scale);
    if (drawn.SubMeshCount() == 0) return;
    // The ink's band comes from a build a level coarser than the body's, even for a model large on screen. The shadow
    // comes from a silhouette set by code, or else a level coarser still: its flat, faint shape shows no facets.
    const Mesh& ink = mesh->ForScreen(list.PixelsPerUnit() * scale, 1);
    const Mesh& shadow = silhouette ? *silhouette : mesh->ForScreen(list.PixelsPerUnit() * scale, 2);
    const std::vector<std::shared_ptr<Material>>& materials = SharedMaterials();
    const int lastMaterial = static_cast<int>(materials.size()) - 1;
    const int lastSubMesh = drawn.SubMeshCount() - 1;
    for (int i = 0; i <= std::max(lastMaterial, lastSubMesh); ++i) {
        list.AddMesh(drawn, std::min(i, lastSubMesh), toWorld, *materials[std::min(i, lastMaterial)],
                     &GetPropertyBlock(), {}, drawnIndices, &shadow, drawnSilhouetteIndices,
                     silhouette ? nullptr : &ink);
    }
}

}  // namespace Engine
