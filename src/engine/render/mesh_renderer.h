#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh, each sub-mesh with the material of its number. Spare materials draw the last sub-mesh again.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }
    /// Draws only the first `count` indices of each sub-mesh; all of them when unset. `silhouetteCount` does the same
    /// for the silhouette.
    void SetDrawnIndices(std::optional<int> count, std::optional<int> silhouetteCount = {}) {
        drawnIndices = count;
        drawnSilhouetteIndices = silhouetteCount;
    }
    /// Lays the shadow with this mesh, of the same shape in fewer triangles, in place of a coarser build of a model.
    void SetSilhouette(std::shared_ptr<Mesh> value) { silhouette = std::move(value); }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

private:
    const char* DefaultMaterialPath() const override { return "Materials/Toon"; }

    std::shared_ptr<Mesh> mesh;
    std::optional<int> drawnIndices;
    std::shared_ptr<Mesh> silhouette;
    std::optional<int> drawnSilhouetteIndices;

    AUTHORED_FIELDS(MeshRenderer, Renderer, mesh);
};

}  // namespace Engine
