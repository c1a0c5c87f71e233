#include "engine/render/mesh_renderer.h"

#include "engine/render/draw_list.h"

namespace Engine {

Bounds MeshRenderer::GetBounds() const {
    return (mesh ? mesh->GetBounds() : Bounds()).Transformed(sceneObject->RawTransform().LocalToWorld());
}

void MeshRenderer::Draw(DrawList& list) {
    if (!mesh || mesh->SubMeshCount() == 0 || !IsInView(list)) return;
    const std::vector<std::shared_ptr<Material>>& materials = SharedMaterials();
    const int lastMaterial = static_cast<int>(materials.size()) - 1;
    const int lastSubMesh = mesh->SubMeshCount() - 1;
    for (int i = 0; i <= std::max(lastMaterial, lastSubMesh); ++i) {
        list.AddMesh(*mesh, std::min(i, lastSubMesh), sceneObject->RawTransform().LocalToWorld(),
                     *materials[std::min(i, lastMaterial)], &GetPropertyBlock());
    }
}

}  // namespace Engine
