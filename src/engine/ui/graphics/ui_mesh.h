#pragma once

#include "engine/render/draw_list.h"

namespace Engine {

/// The side of a line that lies to the left when looking along `direction`.
struct HalfPlane {
    float Depth(Vector2 p) const { return direction.x * (p.y - point.y) - direction.y * (p.x - point.x); }

    Vector2 point{0};
    Vector2 direction{1, 0};
};

/// Flat triangles with one texture, in a graphic's local space.
struct UiMesh {
    void AddQuad(const Rect& place, const Rect& uv, Color color = Color::White());
    /// Four corners each, as `AppendQuad` gives them.
    void AddQuads(std::span<const BatchVertex> corners);
    /// Cuts away what lies outside.
    void Clip(const HalfPlane& side);

    std::shared_ptr<Texture> texture;   ///< None for plain colour.
    std::vector<BatchVertex> vertices;  ///< Three for each triangle.
    float glyphEdge = 0;                ///< For a distance-field texture, the value at which the shape ends; else 0.
    bool takesColor = true;             ///< False for what takes only the graphic's alpha, like an outline.
};

}  // namespace Engine
