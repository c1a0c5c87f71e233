/*
 * Builds a sprite from a texture, whose SVG root attributes may replace the default border, pivot
 * and scale, and cuts a rectangle into a three by three grid of textured quads.
 */
#include "engine/render/sprite.h"

namespace Engine {
namespace {

template <class T>
void ReadAttribute(const Texture& texture, const std::string& name, T& value) {
    const std::vector<float> numbers = texture.SvgNumbers(name);
    // An absent attribute, as with a PNG, leaves the default in place; a lone number is decoded as
    // a scalar.
    if (!numbers.empty()) value = Decode<T>(numbers.size() == 1 ? DataValue(numbers[0]) : Encode(numbers));
}

/// Where the slices of one axis begin and end; borders shrink when they do not fit.
std::array<float, 4> Cuts(float start, float length, float low, float high) {
    // Borders of 30 and 10 in a length of 20 give a fit of 0.5: slices of 15, 0 and 5.
    const float fit = low + high > 0 ? std::clamp(length / (low + high), 0.f, 1.f) : 1;
    return {start, start + low * fit, start + length - high * fit, start + length};
}

}  // namespace

Sprite::Sprite(std::shared_ptr<Texture> picture) : texture(std::move(picture)) {
    if (!texture) throw ArgumentNullError("A sprite needs a texture");
    ReadAttribute(*texture, "data-border", border);
    ReadAttribute(*texture, "data-pivot", pivot);
    ReadAttribute(*texture, "data-ppu", pixelsPerUnit);
}

void Sprite::AppendSliced(std::vector<BatchVertex>& vertices, const Rect& rect, Color color, float borderScale) const {
    const Vector4 edges = border * borderScale;
    const auto x = Cuts(rect.x, rect.width, edges.x, edges.z);
    const auto y = Cuts(rect.y, rect.height, edges.y, edges.w);
    // Texture cuts use the unscaled border, since `borderScale` changes how large it is drawn, not
    // which texels it shows.
    const auto u = Cuts(0, 1, border.x / Size().x, border.z / Size().x);
    const auto v = Cuts(0, 1, border.y / Size().y, border.w / Size().y);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // Empty slices are left out, so a sprite without a border gives only the middle quad.
            if (x[column] == x[column + 1] || y[row] == y[row + 1]) continue;
            AppendQuad(vertices, Rect::FromMinMax({x[column], y[row]}, {x[column + 1], y[row + 1]}),
                       Rect::FromMinMax({u[column], v[row]}, {u[column + 1], v[row + 1]}), color);
        }
    }
}

}  // namespace Engine
