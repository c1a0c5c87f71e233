/*
 * Opens font files through FreeType, shapes code points into positioned glyphs with raqm, and
 * renders single glyphs. Everything is measured at one fixed pixel size and given in ems, so
 * callers can scale a result to any font size. Render alone answers in pixels.
 */
#include "engine/ui/text/font_face.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <raqm.h>

namespace Engine {
namespace {

// Shaping, advances and rendering share these flags, so that measured and drawn glyphs agree.
// Without hinting, shapes are not bent to the pixel grid of this one size.
constexpr int loadFlags = FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP;

struct OpenFaces {
    std::map<std::string, FontFace> byFile;
};

/// From sixty-fourths of a pixel.
float ToEms(long length) {
    // At 168 pixels per em, an advance of 5376 is 84 pixels, or 0.5 em.
    return float(length) / (64 * FontFace::pixelsPerEm);
}

}  // namespace

FontFace& FontFace::Open(const std::string& file) {
    // Map nodes do not move, so the reference outlasts later insertions. A constructor that throws
    // leaves no entry behind.
    return Slot<OpenFaces>().byFile.try_emplace(file, file).first->second;
}

FontFace::FontFace(const std::string& file) {
    if (FT_Init_FreeType(&library) == 0 && FT_New_Face(library, file.c_str(), 0, &face) == 0 &&
        FT_Set_Pixel_Sizes(face, 0, pixelsPerEm) == 0) {
        return;
    }
    // The destructor does not run when a constructor throws, so the library is released here. That
    // also closes a face that was opened from it.
    FT_Done_FreeType(library);
    throw ContentError(file + ": cannot be read as a font");
}

FontFace::~FontFace() {
    FT_Done_FreeType(library);
}

bool FontFace::Has(char32_t code) const {
    return FT_Get_Char_Index(face, code) != 0;
}

ShapedGlyph FontFace::GlyphOf(char32_t code) {
    const unsigned index = FT_Get_Char_Index(face, code);
    const bool isLoaded = FT_Load_Glyph(face, index, loadFlags) == 0;
    return {this, index, 0, {0, 0}, isLoaded ? ToEms(face->glyph->advance.x) : 0, std::nullopt};
}

FontFace::Bitmap FontFace::Render(unsigned glyphIndex) {
    if (FT_Load_Glyph(face, glyphIndex, loadFlags | FT_LOAD_RENDER) != 0) return {};
    const FT_Bitmap& source = face->glyph->bitmap;
    GreyImage coverage{static_cast<int>(source.width), static_cast<int>(source.rows), {}};
    for (int y = 0; y < coverage.height; ++y) {
        // The pitch can differ from the width, so the rows are copied one by one into a picture
        // without gaps.
        const unsigned char* row = source.buffer + y * source.pitch;
        coverage.pixels.insert(coverage.pixels.end(), row, row + coverage.width);
    }
    // FreeType gives the top edge above the baseline: a top of 120 with 130 rows puts the bottom
    // at -10. This reads the height before the coverage is moved away.
    const Vector2Int corner(face->glyph->bitmap_left, face->glyph->bitmap_top - coverage.height);
    return {std::move(coverage), corner};
}

std::vector<ShapedGlyph> FontFace::Shape(std::u32string_view codes, std::span<FontFace* const> faces,
                                         bool isRightToLeft) {
    if (codes.empty()) return {};
    const std::unique_ptr<raqm_t, decltype(&raqm_destroy)> shaper(raqm_create(), raqm_destroy);
    const std::vector<uint32_t> text(codes.begin(), codes.end());
    raqm_set_text(shaper.get(), text.data(), text.size());
    raqm_set_par_direction(shaper.get(), isRightToLeft ? RAQM_DIRECTION_RTL : RAQM_DIRECTION_LTR);
    raqm_set_freetype_load_flags(shaper.get(), loadFlags);
    for (size_t i = 0; i < text.size(); ++i) raqm_set_freetype_face_range(shaper.get(), faces[i]->face, i, 1);
    if (!raqm_layout(shaper.get())) throw InvalidOperationError("A text could not be shaped");

    size_t count = 0;
    const raqm_glyph_t* first = raqm_get_glyphs(shaper.get(), &count);
    std::vector<ShapedGlyph> glyphs;
    for (const raqm_glyph_t& glyph : std::span(first, count)) {
        const Vector2 offset(ToEms(glyph.x_offset), ToEms(glyph.y_offset));
        glyphs.push_back(
            {faces[glyph.cluster], glyph.index, glyph.cluster, offset, ToEms(glyph.x_advance), std::nullopt});
    }
    return glyphs;
}

}  // namespace Engine
