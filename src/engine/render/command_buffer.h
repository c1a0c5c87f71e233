#pragma once

#include "engine/engine.h"

namespace Engine {

class DrawList;
class Material;
class Mesh;
class RenderTexture;

/// Recorded draws of meshes: for a camera to run behind its scene, or to run once into a texture.
class CommandBuffer {
public:
    explicit CommandBuffer(std::string name = "") : name(std::move(name)) {}

    const std::string& Name() const { return name; }
    void Clear() { *this = CommandBuffer(name); }
    /// Every pass of the material's shader unless one is given.
    void DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4& matrix, std::shared_ptr<Material> material,
                  int subMesh = 0, std::optional<int> pass = {});

    /// Clears `target` and draws into it, in clip space, before the next frame is drawn.
    void Execute(std::shared_ptr<RenderTexture> target, Color clearColor = Color::Clear()) const;

    void AddTo(DrawList& list) const;

private:
    struct Command {
        std::shared_ptr<Mesh> mesh;
        Matrix4 matrix;
        std::shared_ptr<Material> material;
        int subMesh;
        std::optional<int> pass;
    };

    std::string name;
    std::vector<Command> commands;
};

}  // namespace Engine
