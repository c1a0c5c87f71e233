/*
 * Holds one vertex array with a corner buffer and an index buffer, filled from a mesh or from a
 * draw list's batches. A mesh's arrays lie one after another in the corner buffer, and those it
 * lacks are switched off, so that shaders read the values of SetDefaultAttributes; batched corners
 * are interleaved instead. Refill reuses the storage through Reserve, which must make room before
 * anything is written.
 */
#include "engine/render/gl/buffers.h"

#include <GLES3/gl3.h>

#include "engine/render/draw_list.h"
#include "engine/render/mesh.h"

namespace Engine {
namespace {

/// The locations that the shaders' common header declares.
enum Attribute { Position, Uv, Tint, Normal, Grain, Finish };

void Point(Attribute attribute, std::size_t bytes, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(attribute);
    // The size in bytes gives the number of floats: a Vector3 of 12 bytes has 3. The offset goes
    // in as a pointer, which GL counts from the start of the bound buffer.
    glVertexAttribPointer(attribute, static_cast<GLint>(bytes / sizeof(float)), GL_FLOAT, GL_FALSE,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

/// Puts an array after those before it, or leaves the attribute to its default when the mesh lacks it.
template <class T>
void Pack(std::size_t& offset, Attribute attribute, const std::vector<T>& values, std::size_t count) {
    // Buffers refilled may have had it.
    if (values.size() < count) {
        glDisableVertexAttribArray(attribute);
        return;
    }
    // A stride of 0 means tightly packed.
    Point(attribute, sizeof(T), 0, offset);
    const std::size_t bytes = count * sizeof(T);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(offset), static_cast<GLsizeiptr>(bytes), values.data());
    // The next array starts where this one ends: after 100 positions of 12 bytes, at 1200.
    offset += bytes;
}

template <class T>
std::size_t SizeOf(const std::vector<T>& values, std::size_t count) {
    // Must leave out the same arrays as Pack does, or the room reserved would not match what is
    // written.
    return values.size() < count ? 0 : count * sizeof(T);
}

void Upload(GLenum target, std::span<const std::byte> bytes) {
    glBufferData(target, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
}

}  // namespace

MeshBuffers::MeshBuffers(const MeshData& mesh) {
    Create();
    Fill(mesh);
}

MeshBuffers::MeshBuffers(const DrawList& list) {
    Create();
    Upload(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(std::span(list.Indices())));
    Upload(GL_ARRAY_BUFFER, std::as_bytes(std::span(list.Vertices())));
    // The normal, grain and finish stay disabled in the new vertex array, so batches draw with the
    // defaults.
    Point(Position, sizeof(Vector3), sizeof(BatchVertex), offsetof(BatchVertex, position));
    Point(Uv, sizeof(Vector2), sizeof(BatchVertex), offsetof(BatchVertex, uv));
    Point(Tint, sizeof(Color), sizeof(BatchVertex), offsetof(BatchVertex, color));
}

MeshBuffers::~MeshBuffers() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers.data());
}

void MeshBuffers::Refill(const MeshData& mesh) {
    glBindVertexArray(vertexArray);
    // The vertex array brings back its index buffer but not the array buffer, which has to be
    // bound by hand.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    Fill(mesh);
}

void MeshBuffers::Create() {
    glGenVertexArrays(1, &vertexArray);
    // Bound before the buffers, because it records the index buffer bound while it is current.
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
}

void MeshBuffers::Fill(const MeshData& mesh) {
    const std::size_t count = mesh.vertices.size();
    // Joined draws come with one sub-mesh, every frame: theirs are uploaded as they are.
    std::vector<int> joined;
    if (mesh.subMeshes.size() != 1) {
        for (const std::vector<int>& subMesh : mesh.subMeshes)
            joined.insert(joined.end(), subMesh.begin(), subMesh.end());
    }
    // Sub-meshes lie end to end: after one of 6 indices, the next begins at index 6.
    const std::span<const int> indices = mesh.subMeshes.size() == 1 ? std::span(mesh.subMeshes[0]) : std::span(joined);
    // A negative index turns huge in the cast, so one comparison catches both ends. It runs before
    // any upload, so a refill that throws leaves the old contents in place.
    if (std::ranges::any_of(indices, [&](int index) { return static_cast<std::size_t>(index) >= count; })) {
        throw OutOfRangeError("A triangle of the mesh names a vertex that it does not have");
    }
    Reserve(1, indices.size_bytes());
    glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data());
    // Room for all the arrays is made at once, since growing the buffer between them would discard
    // those already written.
    Reserve(0, SizeOf(mesh.vertices, count) + SizeOf(mesh.uvs, count) + SizeOf(mesh.colors, count) +
                   SizeOf(mesh.normals, count) + SizeOf(mesh.grains, count) + SizeOf(mesh.finishes, count));
    std::size_t offset = 0;
    Pack(offset, Position, mesh.vertices, count);
    Pack(offset, Uv, mesh.uvs, count);
    Pack(offset, Tint, mesh.colors, count);
    Pack(offset, Normal, mesh.normals, count);
    Pack(offset, Grain, mesh.grains, count);
    Pack(offset, Finish, mesh.finishes, count);
}

// A mesh is given just the room that it needs; what is refilled, a quarter more when it grows, since what moves
// varies from one frame to the next.
void MeshBuffers::Reserve(std::size_t buffer, std::size_t bytes) {
    std::size_t& capacity = capacities.at(buffer);
    if (bytes <= capacity) return;
    // The first fill is exact. Later, with room for 1000 bytes, a need of 1200 reserves 1500.
    if (capacity > 0) bytes += bytes / 4;
    capacity = bytes;
    // New storage under the same buffer name, so the vertex array's bindings still hold, but the
    // old contents are gone.
    glBufferData(buffer == 0 ? GL_ARRAY_BUFFER : GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), nullptr,
                 GL_STATIC_DRAW);
}

void MeshBuffers::Draw(int firstIndex, int indexCount) const {
    glBindVertexArray(vertexArray);
    // GL wants the start in bytes: index 6 lies at byte 24.
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(int)));
}

void MeshBuffers::SetDefaultAttributes() {
    // These values belong to the context rather than to a vertex array, so one call serves all
    // buffers: white tint, a normal along negative z, and a finish of ones.
    glVertexAttrib4f(Tint, 1, 1, 1, 1);
    glVertexAttrib3f(Normal, 0, 0, -1);
    glVertexAttrib3f(Finish, 1, 1, 1);
}

}  // namespace Engine
