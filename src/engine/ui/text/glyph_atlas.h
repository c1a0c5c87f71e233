#pragma once

#include "engine/render/texture.h"
#include "engine/ui/text/font_face.h"

namespace Engine {

/// Distance fields of the glyphs drawn so far. One field serves every size, weight and outline.
class GlyphAtlas {
public:
    struct Entry {
        std::shared_ptr<Texture> texture;  ///< None for a blank glyph.
        Rect uv;
        Rect place;  ///< In ems, from the pen.
    };

    /// The field's value at `growth` ems outside the letter, as far as the field reaches.
    static float EdgeAt(float growth);

    const Entry& Find(FontFace& face, unsigned glyphIndex);

private:
    Entry Add(const FontFace::Bitmap& bitmap);
    Vector2Int Reserve(Vector2Int size);

    std::map<std::pair<const FontFace*, unsigned>, Entry> entries;
    std::shared_ptr<Texture> page;
    Vector2Int cursor{0};
    int shelfHeight = 0;
};

}  // namespace Engine
