/*
 * Lays a text out in its frame and turns it into textured quads. Shaped keeps the measured text,
 * which does not depend on font size, so fitting can try many sizes cheaply. BuildMeshes settles
 * the size first, wraps at that size, places the glyphs in local space and then adds them once for
 * each pass.
 */
#include "engine/ui/text/text.h"

#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/shaped_text.h"

namespace Engine {
namespace {

constexpr float capHeight = 0.7f;  // In ems. Capitals are centred in their line, which is what looks centred.
constexpr int fitSteps = 10;

/// One drawing of all the glyphs.
struct Pass {
    float growth;  ///< How much thicker than the letters, in ems.
    float drop;    ///< In ems.
    std::optional<Color> color;
};

/// Adds glyphs whose positions are in local space.
void AddPass(std::vector<UiMesh>& meshes, const std::vector<ShapedGlyph>& glyphs, float size, const Pass& pass) {
    const float edge = GlyphAtlas::EdgeAt(pass.growth);
    for (const ShapedGlyph& glyph : glyphs) {
        const GlyphAtlas::Entry& entry = Slot<GlyphAtlas>().Find(*glyph.face, glyph.index);
        if (!entry.texture) continue;
        // The pass colour overrides a tag's colour. A glyph with neither gets white corners, and
        // its mesh is marked as taking its colour from elsewhere.
        const std::optional<Color> color = pass.color ? pass.color : glyph.color;
        const UiMesh* last = meshes.empty() ? nullptr : &meshes.back();
        // Only the last mesh is compared, so the drawing order of the glyphs is kept even when
        // they alternate between pages.
        if (!last || last->texture != entry.texture || last->glyphEdge != edge || last->takesColor != !color) {
            meshes.push_back({entry.texture, {}, edge, !color});
        }
        const Vector2 corner = glyph.position + (entry.place.Min() - Vector2(0, pass.drop)) * size;
        const Rect place = Rect::FromMinMax(corner, corner + entry.place.Size() * size);
        meshes.back().AddQuad(place, entry.uv, color.value_or(Color::White()));
    }
}

}  // namespace

// The reference holds until a later call finds another text, font or order and replaces the
// object.
ShapedText& Text::Shaped() const {
    const std::shared_ptr<Font> used = font ? font : Font::Default();
    if (!shaped || !shaped->IsOf(text, *used, visualOrder))
        shaped = std::make_shared<ShapedText>(text, used, visualOrder);
    return *shaped;
}

float Text::WrapWidth(float size) const {
    constexpr float tolerance = 0.001f;
    // In ems: a frame 200 wide at size 20 with an outline of 0.05 leaves 10 - 0.1. The tolerance
    // keeps rounding from wrapping a text that fits exactly.
    return wrap && size > 0 ? Frame().GetRect().width / size - 2 * outline + tolerance : Mathf::infinity;
}

Vector2 Text::ExtentAt(float size) const {
    // Words are not split when the size is automatic: a long word then sticks out, fails the fit
    // and makes the font shrink.
    const std::vector<TextLine> lines = Shaped().Wrap(WrapWidth(size), !autoSize);
    float width = 0;
    for (const TextLine& line : lines) width = std::max(width, line.width);
    return Vector2(width + 2 * outline, 1 + lineSpacing * float(lines.size() - 1)) * size;
}

float Text::FittedFontSize() const {
    const Vector2 room = Frame().GetRect().Size() * 1.001f;
    const auto fits = [&](float size) { return glm::all(glm::lessThanEqual(ExtentAt(size), room)); };
    if (!autoSize || room.x <= 0 || room.y <= 0 || fits(fontSize)) return fontSize;

    float low = std::min(minFontSize, fontSize);
    float high = fontSize;
    // Each step halves the range, so 10 to 40 narrows to about 0.03. The low end is the largest
    // size that was found to fit, or the minimum if none did.
    for (int step = 0; step < fitSteps; ++step) {
        const float middle = (low + high) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}

int Text::LineCount() const {
    return static_cast<int>(Shaped().Wrap(WrapWidth(FittedFontSize()), !autoSize).size());
}

Vector2 Text::PreferredSize() const {
    return {(Shaped().UnwrappedWidth() + 2 * outline) * fontSize, ExtentAt(fontSize).y};
}

std::vector<UiMesh> Text::BuildMeshes(const Rect& rect) const {
    const float size = FittedFontSize();
    const Vector2 share = LeadingShare(alignment);
    // For one line of size 20 in a rect 20 high, the baseline lies 17 below the top; capitals 14
    // high then leave 3 above and 3 below.
    float baseline = rect.Max().y - (rect.height - ExtentAt(size).y) * share.y - (1 + capHeight) / 2 * size;

    std::vector<ShapedGlyph> glyphs;
    for (const TextLine& line : Shaped().Wrap(WrapWidth(size), !autoSize)) {
        const float left = rect.x + outline * size + (rect.width - (line.width + 2 * outline) * size) * share.x;
        // Copied, because the kept glyphs must stay in ems for other sizes.
        for (ShapedGlyph glyph : Shaped().GlyphsOf(line)) {
            glyph.position = Vector2(left, baseline) + glyph.position * size;
            glyphs.push_back(glyph);
        }
        baseline -= lineSpacing * size;
    }

    const float weight = Shaped().GetFont().Weight();
    std::vector<UiMesh> meshes;
    // Shadow, outline and letters are added in this order, so the letters come last in the list.
    if (shadow != 0) AddPass(meshes, glyphs, size, {weight + outline, shadow, outlineColor});
    if (outline > 0) AddPass(meshes, glyphs, size, {weight + outline, 0, outlineColor});
    AddPass(meshes, glyphs, size, {weight, 0, std::nullopt});
    return meshes;
}

}  // namespace Engine
