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
    glVertexAttribPointer(attribute, static_cast<GLint>(bytes / sizeof(float)), GL_FLOAT, GL_FALSE,
                          static_cast<GLsizei>(stride), reinterpret_cast<const void*>(offset));
}

template <class T>
void Pack(std::vector<std::byte>& bytes, Attribute attribute, const std::vector<T>& values, std::size_t count) {
    if (values.size() < count) return;
    Point(attribute, sizeof(T), 0, bytes.size());
    const auto added = std::as_bytes(std::span(values));
    bytes.insert(bytes.end(), added.begin(), added.end());
}

void Fill(GLenum target, std::span<const std::byte> bytes) {
    glBufferData(target, std::ssize(bytes), bytes.data(), GL_STATIC_DRAW);
}

}  // namespace

MeshBuffers::MeshBuffers(const MeshData& mesh) {
    const std::size_t count = mesh.vertices.size();
    std::vector<int> indices;
    for (const std::vector<int>& subMesh : mesh.subMeshes)
        indices.insert(indices.end(), subMesh.begin(), subMesh.end());
    if (std::ranges::any_of(indices, [&](int index) { return static_cast<std::size_t>(index) >= count; })) {
        throw OutOfRangeError("A triangle of the mesh names a vertex that it does not have");
    }
    Create(indices);
    std::vector<std::byte> bytes;
    Pack(bytes, Position, mesh.vertices, count);
    Pack(bytes, Uv, mesh.uvs, count);
    Pack(bytes, Tint, mesh.colors, count);
    Pack(bytes, Normal, mesh.normals, count);
    Pack(bytes, Grain, mesh.grains, count);
    Pack(bytes, Finish, mesh.finishes, count);
    Fill(GL_ARRAY_BUFFER, bytes);
}

MeshBuffers::MeshBuffers(const DrawList& list) {
    Create(list.Indices());
    Fill(GL_ARRAY_BUFFER, std::as_bytes(std::span(list.Vertices())));
    Point(Position, sizeof(Vector3), sizeof(BatchVertex), offsetof(BatchVertex, position));
    Point(Uv, sizeof(Vector2), sizeof(BatchVertex), offsetof(BatchVertex, uv));
    Point(Tint, sizeof(Color), sizeof(BatchVertex), offsetof(BatchVertex, color));
}

MeshBuffers::~MeshBuffers() {
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(2, buffers.data());
}

void MeshBuffers::Create(std::span<const int> indices) {
    glGenVertexArrays(1, &vertexArray);
    glBindVertexArray(vertexArray);
    glGenBuffers(2, buffers.data());
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    Fill(GL_ELEMENT_ARRAY_BUFFER, std::as_bytes(indices));
}

void MeshBuffers::Draw(int firstIndex, int indexCount) const {
    glBindVertexArray(vertexArray);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, reinterpret_cast<const void*>(firstIndex * sizeof(int)));
}

void MeshBuffers::SetDefaultAttributes() {
    glVertexAttrib4f(Tint, 1, 1, 1, 1);
    glVertexAttrib3f(Normal, 0, 0, -1);
    glVertexAttrib3f(Finish, 1, 1, 1);
}

}  // namespace Engine
