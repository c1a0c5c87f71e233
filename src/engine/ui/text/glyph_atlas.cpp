/*
 * Draws each glyph once as a distance field, packs it into a texture page and remembers where it
 * lies. Find renders on the first request; Add pads the coverage, turns it into a field and copies
 * that to the spot that Reserve hands out. Entries share ownership of their page, so a full one
 * lives on after a new one is started.
 */
#include "engine/ui/text/glyph_atlas.h"

#include "engine/core/frame_costs.h"

namespace Engine {
namespace {

constexpr int pageSize = 1024;
constexpr int shrink = 3;   // Rendered pixels to a texel.
constexpr int spread = 13;  // Texels that the field reaches beyond a letter.
constexpr int margin = spread * shrink;
constexpr float texelsPerEm = float(FontFace::pixelsPerEm) / shrink;

/// With room for the field all round, in whole texels, and with its rows from the bottom up as a texture's are.
GreyImage PadAndFlip(const GreyImage& glyph) {
    // Rounded up to whole texels: 50 pixels become 50 + 78 = 128, then 129, which is 43 texels.
    // The extra pixels fall at the right and top, so the bottom left margin stays exact.
    const auto padded = [](int length) { return (length + 2 * margin + shrink - 1) / shrink * shrink; };
    GreyImage image{padded(glyph.width), padded(glyph.height), {}};
    image.pixels.resize(image.width * image.height);
    for (int y = 0; y < glyph.height; ++y) {
        std::copy_n(&glyph.pixels[(glyph.height - 1 - y) * glyph.width], glyph.width,
                    &image.pixels[(y + margin) * image.width + margin]);
    }
    return image;
}

}  // namespace

float GlyphAtlas::EdgeAt(float growth) {
    // An em is 56 texels and the field changes by 1 over 26 of them, so a growth of 0.05 lowers
    // the edge from 0.5 to about 0.39. The lower limit keeps it above the 0 of empty ground.
    return std::clamp(0.5f - growth * texelsPerEm / (2 * spread), 0.08f, 0.9f);
}

const GlyphAtlas::Entry& GlyphAtlas::Find(FontFace& face, unsigned glyphIndex) {
    const auto [entry, isNew] = entries.try_emplace({&face, glyphIndex});
    if (isNew) {
        const TimedWork work("drawing letters", "");
        entry->second = Add(face.Render(glyphIndex));
    }
    return entry->second;
}

GlyphAtlas::Entry GlyphAtlas::Add(const FontFace::Bitmap& bitmap) {
    if (bitmap.coverage.pixels.empty()) return {};
    const GreyImage field = MakeDistanceField(PadAndFlip(bitmap.coverage), shrink, spread);
    const Vector2Int size(field.width, field.height);
    const Vector2Int origin = Reserve(size);
    page->SetPixels(origin, size, field.pixels);

    const Vector2 corner = Vector2(bitmap.corner - margin) / float(FontFace::pixelsPerEm);
    return {page, Rect::FromMinMax(Vector2(origin) / float(pageSize), Vector2(origin + size) / float(pageSize)),
            Rect::FromMinMax(corner, corner + Vector2(size) / texelsPerEm)};
}

Vector2Int GlyphAtlas::Reserve(Vector2Int size) {
    // Glyphs stand side by side on shelves as high as their tallest. At (1000, 0) on a shelf 60
    // high, a glyph 43 wide goes to (0, 60). This comes before the page test, which needs the new
    // height.
    if (cursor.x + size.x > pageSize) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (!page || cursor.y + size.y > pageSize) {
        page = std::make_shared<Texture>(pageSize, pageSize, PixelFormat::Alpha);
        cursor = {0, 0};
        shelfHeight = 0;
    }
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, cursor + Vector2Int(size.x, 0));
}

}  // namespace Engine
