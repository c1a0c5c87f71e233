#pragma once

#include <map>

#include "engine/ui/text/font.h"
#include "engine/ui/text/font_face.h"

namespace Engine {

/// A range of code points that stands on one line.
struct TextLine {
    size_t begin = 0;
    size_t end = 0;
    float width = 0;  ///< In ems.
};

/// A text measured once, so that it can be wrapped to any width. Lengths are in ems.
class ShapedText {
public:
    ShapedText(std::string source, std::shared_ptr<Font> font, bool isVisualOrder);

    bool IsOf(const std::string& text, const Font& otherFont, bool visualOrder) const;
    const Font& GetFont() const { return *font; }
    float UnwrappedWidth() const;

    /// At least one line. A word that is too long for a line sticks out, unless `splitsWords`.
    std::vector<TextLine> Wrap(float maxWidth, bool splitsWords) const;
    /// From left to right, placed from the line's left end on its baseline.
    const std::vector<ShapedGlyph>& GlyphsOf(const TextLine& line);

private:
    void ReadTags();
    void ChooseFaces();
    void Measure();
    std::vector<ShapedGlyph> Shape(size_t begin, size_t end) const;
    TextLine LineOf(size_t begin, size_t end) const;
    size_t FindBreak(size_t begin, float maxWidth, bool splitsWords) const;

    std::string source;
    std::shared_ptr<Font> font;
    bool isVisualOrder;
    bool isRightToLeft = false;

    std::u32string codes;  ///< Without the tags. The next two have an entry for each.
    std::vector<std::optional<Color>> colors;
    std::vector<FontFace*> faces;
    std::vector<float> offsets;  ///< The width of all that comes before each code point, and of the whole.
    std::map<std::pair<size_t, size_t>, std::vector<ShapedGlyph>> shapedLines;
};

}  // namespace Engine
