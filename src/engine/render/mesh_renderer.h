#pragma once

#include "engine/render/mesh.h"
#include "engine/render/renderer.h"

namespace Engine {

/// Draws a mesh, each sub-mesh with the material of its number. Spare materials draw the last sub-mesh again.
class MeshRenderer : public Renderer {
public:
    const std::shared_ptr<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<Mesh> value) { mesh = std::move(value); }
    /// Draws only the first `count` indices of each sub-mesh; all of them when unset.
    void SetDrawnIndices(std::optional<int> count) { drawnIndices = count; }

    Bounds GetBounds() const override;
    void Draw(DrawList& list) override;

private:
    const char* DefaultMaterialPath() const override { return "Materials/Toon"; }

    std::shared_ptr<Mesh> mesh;
    std::optional<int> drawnIndices;

    AUTHORED_FIELDS(MeshRenderer, Renderer, mesh);
};

}  // namespace Engine
