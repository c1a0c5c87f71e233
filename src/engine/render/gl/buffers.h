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

    /// Puts `mesh` in place of what they hold, in the storage that they have where it is large enough: a software
    /// renderer clears fresh storage, and the system maps it in page by page, which for the corners placed afresh in
    /// every frame costs more than writing them.
    void Refill(const MeshData& mesh);

    void Draw(int firstIndex, int indexCount) const;

    /// Sets what shaders read for the arrays that a mesh lacks.
    static void SetDefaultAttributes();

private:
    void Create();
    void Fill(const MeshData& mesh);
    /// Gives the buffer, bound, room for `bytes` where it has less.
    void Reserve(std::size_t buffer, std::size_t bytes);

    unsigned vertexArray = 0;
    std::array<unsigned, 2> buffers{};  // the corners' arrays and the indices
    std::array<std::size_t, 2> capacities{};
};

}  // namespace Engine
