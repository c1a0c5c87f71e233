/*
 * Records mesh draws and replays them in one of two ways: added to a draw list, or queued as a
 * bake that clears and fills a texture.
 */
#include "engine/render/command_buffer.h"

#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"

namespace Engine {

void CommandBuffer::DrawMesh(std::shared_ptr<Mesh> mesh, const Matrix4& matrix, std::shared_ptr<Material> material,
                             int subMesh, std::optional<int> pass) {
    // Refused here because AddTo dereferences both without a check.
    if (!mesh || !material) throw ArgumentNullError("A draw needs a mesh and a material");
    commands.push_back({std::move(mesh), matrix, std::move(material), subMesh, pass});
}

void CommandBuffer::Execute(std::shared_ptr<RenderTexture> target, Color clearColor) const {
    if (!target) throw ArgumentNullError("A command buffer needs a target");
    // Two calls for one target leave only the later bake. A use count of 1 means that the bake
    // itself is the target's last owner, so nothing could show the result.
    std::vector<Drawing::Bake>& bakes = Slot<Drawing>().bakes;
    // Each bake clears its target, and a game that is never drawn must not pile them up.
    std::erase_if(bakes,
                  [&](const Drawing::Bake& bake) { return bake.target == target || bake.target.use_count() == 1; });
    bakes.push_back({*this, std::move(target), clearColor});
}

void CommandBuffer::AddTo(DrawList& list) const {
    for (const Command& command : commands) {
        list.AddMesh(*command.mesh, command.subMesh, command.matrix, *command.material, nullptr, command.pass);
    }
}

}  // namespace Engine
