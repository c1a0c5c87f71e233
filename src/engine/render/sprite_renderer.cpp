/*
 * Places a sprite in its object's space; bounds and drawing share one rectangle and one matrix, so
 * they agree.
 */
#include "engine/render/sprite_renderer.h"

namespace Engine {

Rect SpriteRenderer::LocalRect() const {
    if (!sprite) return {};
    const Vector2 extent = size.value_or(sprite->Size() / sprite->pixelsPerUnit);
    // The pivot lands on the local origin: 0.5 with an extent of 2 runs from -1 to 1.
    return Rect::FromMinMax(-sprite->pivot * extent, (1.f - sprite->pivot) * extent);
}

Matrix4 SpriteRenderer::ToWorld() const {
    Matrix4 matrix = sceneObject->RawTransform().LocalToWorld();
    // Mirrors about the pivot, leaving the position alone.
    if (flipX) matrix[0] = -matrix[0];
    return matrix;
}

Bounds SpriteRenderer::GetBounds() const {
    const Rect rect = LocalRect();
    return Bounds{ToVector3(rect.Center()), ToVector3(rect.Size())}.Transformed(ToWorld());
}

void SpriteRenderer::Draw(DrawList& list) {
    if (!sprite || color.a <= 0 || !IsInView(list)) return;
    std::vector<BatchVertex> corners;
    // The border keeps its natural size however far `size` stretches the middle.
    sprite->AppendSliced(corners, LocalRect(), color, 1 / sprite->pixelsPerUnit);
    list.AddQuads(corners, {SharedMaterials().front().get(), sprite->texture.get(), &GetPropertyBlock()}, ToWorld());
}

}  // namespace Engine
