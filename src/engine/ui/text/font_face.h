#pragma once

#include <span>
#include <string>

#include "engine/math/color.h"
#include "engine/ui/text/distance_field.h"

struct FT_FaceRec_;
struct FT_LibraryRec_;

namespace Engine {

class FontFace;

/// One glyph of a line. Lengths are in ems.
struct ShapedGlyph {
    FontFace* face = nullptr;
    unsigned index = 0;
    size_t cluster = 0;  ///< The first code point that it stands for.
    Vector2 position{0};
    float advance = 0;
    std::optional<Color> color;  ///< From a colour tag.
};

/// One font file, open for as long as the runtime.
class FontFace {
public:
    static constexpr int pixelsPerEm = 168;

    /// A glyph's coverage in rows from the top, with its bottom left corner in pixels from the pen.
    struct Bitmap {
        GreyImage coverage;
        Vector2Int corner{0};
    };

    /// Throws a `ContentError` that names an unreadable file.
    static FontFace& Open(const std::string& file);

    /// Glyphs from left to right for code points in reading order; `faces` has one for each code point.
    static std::vector<ShapedGlyph> Shape(std::u32string_view codes, std::span<FontFace* const> faces,
                                          bool isRightToLeft);

    explicit FontFace(const std::string& file);
    FontFace(const FontFace&) = delete;
    ~FontFace();

    bool Has(char32_t code) const;
    /// The code point's own glyph, with no regard to its neighbours.
    ShapedGlyph GlyphOf(char32_t code);
    Bitmap Render(unsigned glyphIndex);

private:
    FT_LibraryRec_* library = nullptr;
    FT_FaceRec_* face = nullptr;
};

}  // namespace Engine
