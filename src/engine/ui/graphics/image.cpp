/*
 * Builds the meshes of images, from a sprite, a bare texture or a plain quad. Image lays out its
 * full picture first and then clips it to the filled share, so the visible part is cut and not
 * squeezed.
 */
#include "engine/ui/graphics/image.h"

#include "engine/render/sprite.h"

namespace Engine {
namespace {

constexpr Rect wholeTexture{0, 0, 1, 1};

/// The largest rectangle of that shape in the middle of `room`.
Rect FitInside(const Rect& room, Vector2 shape) {
    // A square shape of 50 in a room of 200 by 100 is scaled by 2, to 100 by 100. Both sides of
    // the shape must be above zero.
    const Vector2 half = shape * (std::min(room.width / shape.x, room.height / shape.y) / 2);
    return Rect::FromMinMax(room.Center() - half, room.Center() + half);
}

/// Keeps `amount` of the rectangle, from the side that `growth` points away from.
void KeepStrip(UiMesh& mesh, const Rect& rect, Vector2 growth, float amount) {
    // The cut runs at right angles to the growth. For growth to the right, an amount of 0.3 and a
    // width of 100, it lies 20 left of the centre, which is 30 from the left edge.
    mesh.Clip({rect.Center() + growth * rect.Size() * (amount - 0.5f), {-growth.y, growth.x}});
}

/// Keeps `amount` of a turn from the top; `turn` is 1 for clockwise and -1 against it.
void KeepSector(UiMesh& mesh, Vector2 centre, float turn, float amount) {
    const float angle = amount * 2 * Mathf::pi;
    // One straight cut can leave at most half a turn, so each half is clipped on its own. At 0.75
    // the first half stays whole and the second keeps its first 0.25; up to 0.5 the second is
    // dropped.
    UiMesh secondHalf = mesh;
    mesh.Clip({centre, {0, -turn}});
    secondHalf.Clip({centre, {0, turn}});
    (amount <= 0.5f ? mesh : secondHalf).Clip({centre, {std::sin(angle), std::cos(angle) * turn}});
    if (amount > 0.5f)
        mesh.vertices.insert(mesh.vertices.end(), secondHalf.vertices.begin(), secondHalf.vertices.end());
}

}  // namespace

Vector2 Image::PreferredSize() const {
    // A sprite with a border is meant to stretch, so its own size is no preference.
    return sprite && !sprite->HasBorder() ? sprite->Size() : Graphic::PreferredSize();
}

std::vector<UiMesh> Image::BuildMeshes(const Rect& rect) const {
    if (rect.width <= 0 || rect.height <= 0 || (fill != FillMethod::None && fillAmount <= 0)) return {};
    const Rect place = sprite && preserveAspect ? FitInside(rect, sprite->Size()) : rect;
    UiMesh mesh;
    if (sprite) {
        std::vector<BatchVertex> corners;
        sprite->AppendSliced(corners, place, Color::White(), borderScale);
        mesh.AddQuads(corners);
        mesh.texture = sprite->texture;
    } else {
        mesh.AddQuad(place, wholeTexture);
    }
    // Clips against the fitted place, so the amount refers to the picture and not to the empty
    // margins beside it.
    if (fillAmount < 1) ApplyFill(mesh, place);
    return {mesh};
}

void Image::ApplyFill(UiMesh& mesh, const Rect& rect) const {
    if (fill == FillMethod::Right) KeepStrip(mesh, rect, {1, 0}, fillAmount);
    if (fill == FillMethod::Left) KeepStrip(mesh, rect, {-1, 0}, fillAmount);
    if (fill == FillMethod::Up) KeepStrip(mesh, rect, {0, 1}, fillAmount);
    if (fill == FillMethod::Down) KeepStrip(mesh, rect, {0, -1}, fillAmount);
    if (fill == FillMethod::Clockwise) KeepSector(mesh, rect.Center(), 1, fillAmount);
    if (fill == FillMethod::CounterClockwise) KeepSector(mesh, rect.Center(), -1, fillAmount);
}

std::vector<UiMesh> RawImage::BuildMeshes(const Rect& rect) const {
    UiMesh mesh;
    mesh.texture = texture;
    mesh.AddQuad(rect, uvRect);
    return {mesh};
}

}  // namespace Engine
