#pragma once

#include "engine/engine.h"

namespace Engine {

class DrawList;
struct MeshData;

/// Vertices and indices on the GPU: those of a mesh, or the batched ones of a draw list.
class MeshBuffers {
public:
    /// Throws `OutOfRangeError` for an index that names no vertex.
    explicit MeshBuffers(const MeshData& mesh);
    explicit MeshBuffers(const DrawList& list);
    MeshBuffers(const MeshBuffers&) = delete;
    ~MeshBuffers();

    void Draw(int firstIndex, int indexCount) const;

    /// Sets what shaders read for the arrays that a mesh lacks.
    static void SetDefaultAttributes();

private:
    void Create(std::span<const int> indices);

    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};
};

}  // namespace Engine
