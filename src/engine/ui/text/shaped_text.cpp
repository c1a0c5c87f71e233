/*
 * Decodes a text, strips its colour tags and measures it in ems, then breaks it into lines and
 * shapes those on demand. The constructor's steps build on each other: ReadTags fills the code
 * points, ChooseFaces gives each a face, and Measure needs both and the direction. Wrapping reads
 * only the code points and the running widths, so trying many widths costs no shaping. GlyphsOf
 * shapes a line on first use and keeps the result.
 */
#include "engine/ui/text/shaped_text.h"

#include "engine/ui/text/utf8.h"
#include "engine/ui/ui_system.h"

namespace Engine {
namespace {

constexpr std::u32string_view openTag = U"<color=";
constexpr std::u32string_view closeTag = U"</color>";
constexpr char32_t zeroWidthSpace = 0x200B;

bool IsSpace(char32_t code) {
    return code == U' ' || code == zeroWidthSpace;
}

/// Joiners, direction marks and accents, which only work in the face of the letter before them.
bool ClingsToPrevious(char32_t code) {
    return (code >= zeroWidthSpace && code <= 0x200F) || (code >= 0x300 && code <= 0x36F);
}

bool IsRightToLeft(char32_t code) {
    return (code >= 0x590 && code <= 0x8FF) || (code >= 0xFB1D && code <= 0xFDFF) || (code >= 0xFE70 && code <= 0xFEFC);
}

bool IsLetter(char32_t code) {
    return ((code | 0x20) >= U'a' && (code | 0x20) <= U'z') || (code >= 0xC0 && code < 0x2000) || code >= 0x3040;
}

}  // namespace

ShapedText::ShapedText(std::string source, std::shared_ptr<Font> font, bool isVisualOrder)
    : source(std::move(source)), font(std::move(font)), isVisualOrder(isVisualOrder) {
    ReadTags();
    // The first letter sets the direction of the whole text; digits, spaces and common punctuation
    // before it do not count.
    const auto firstLetter = std::ranges::find_if(codes, IsLetter);
    isRightToLeft = firstLetter != codes.end() && IsRightToLeft(*firstLetter);
    ChooseFaces();
    Measure();
}

bool ShapedText::IsOf(const std::string& text, const Font& otherFont, bool visualOrder) const {
    return source == text && font.get() == &otherFont && isVisualOrder == visualOrder;
}

void ShapedText::ReadTags() {
    const std::u32string all = DecodeUtf8(source);
    std::vector<std::optional<Color>> open{std::nullopt};
    for (std::u32string_view rest = all; !rest.empty();) {
        const size_t tagEnd = rest.starts_with(openTag) ? rest.find(U'>') : rest.npos;
        const std::optional<Color> color =
            tagEnd == rest.npos ? std::nullopt
                                : Color::Parse(EncodeUtf8(rest.substr(0, tagEnd).substr(openTag.size())));
        if (color) {
            open.push_back(color);
            rest.remove_prefix(tagEnd + 1);
        } else if (open.size() > 1 && rest.starts_with(closeTag)) {
            // The bottom entry, no colour, is never popped. A closing tag with nothing open is
            // kept as text, as is an opening tag whose colour cannot be parsed.
            open.pop_back();
            rest.remove_prefix(closeTag.size());
        } else {
            codes += rest.front() == U'\r' || rest.front() == U'\t' ? U' ' : rest.front();
            colors.push_back(open.back());
            rest.remove_prefix(1);
        }
    }
}

void ShapedText::ChooseFaces() {
    for (const char32_t code : codes) {
        const bool clings = !faces.empty() && ClingsToPrevious(code) && faces.back()->Has(code);
        faces.push_back(clings ? faces.back() : &font->FaceFor(code));
    }
}

void ShapedText::Measure() {
    offsets.assign(codes.size() + 1, 0);
    for (size_t begin = 0; begin < codes.size();) {
        const size_t end = std::min(codes.find(U'\n', begin), codes.size());
        // Each advance goes one place after its code point, so the sum below turns advances of
        // 0.5, 0.6 and 0.3 into offsets 0, 0.5, 1.1 and 1.4. A ligature's whole advance falls on
        // its first code point, and the others add nothing.
        for (const ShapedGlyph& glyph : GlyphsOf({begin, end})) offsets[glyph.cluster + 1] += glyph.advance;
        begin = end + 1;
    }
    std::partial_sum(offsets.begin(), offsets.end(), offsets.begin());
}

const std::vector<ShapedGlyph>& ShapedText::GlyphsOf(const TextLine& line) {
    const std::pair range(line.begin, line.end);
    if (!shapedLines.contains(range)) shapedLines[range] = Shape(line.begin, line.end);
    return shapedLines[range];
}

std::vector<ShapedGlyph> ShapedText::Shape(size_t begin, size_t end) const {
    ++Slot<UiSystem>().counts.shapings;
    const size_t count = end - begin;
    std::vector<ShapedGlyph> glyphs;
    if (isVisualOrder) {
        for (size_t i = 0; i < count; ++i) glyphs.emplace_back(faces[begin + i]->GlyphOf(codes[begin + i])).cluster = i;
    } else {
        glyphs = FontFace::Shape(codes.substr(begin, count), std::span(faces).subspan(begin, count), isRightToLeft);
    }

    // The fallback faces hold joined scripts, which tracking would pull apart.
    const FontFace* mainFace = &font->FaceFor(U' ');
    float pen = 0;
    for (ShapedGlyph& glyph : glyphs) {
        const float tracking = glyph.face == mainFace && glyph.advance > 0 ? font->Tracking() : 0;
        // Both ways of shaping count clusters from the start of the range; from here on they index
        // the whole text, as the colours do.
        glyph.cluster += begin;
        glyph.color = colors[glyph.cluster];
        // Half of the tracking goes before the letter and the rest after it, which keeps the
        // letter centred in its widened advance.
        glyph.position.x += pen + tracking / 2;
        glyph.advance += tracking;
        pen += glyph.advance;
    }
    return glyphs;
}

float ShapedText::UnwrappedWidth() const {
    return std::ranges::max(Wrap(Mathf::infinity, false), {}, &TextLine::width).width;
}

// Spaces at the end count neither for the range nor for the width, so they do not push an aligned
// line off its place.
TextLine ShapedText::LineOf(size_t begin, size_t end) const {
    while (end > begin && IsSpace(codes[end - 1])) --end;
    return {begin, end, offsets[end] - offsets[begin]};
}

/// Where the line from `begin` ends: at a line feed, at the end, or before the first letter of the next line.
size_t ShapedText::FindBreak(size_t begin, float maxWidth, bool splitsWords) const {
    size_t wordStart = begin;
    size_t at = begin;
    // With letters and spaces 0.5 wide and a limit of 1.7, "ab cd" reaches 2.0 at "c" and breaks
    // before it. Spaces never cause a break, and the first code point is always taken, so each
    // line moves forward.
    for (; at < codes.size() && codes[at] != U'\n'; ++at) {
        if (at == begin || IsSpace(codes[at])) continue;
        if (IsSpace(codes[at - 1])) wordStart = at;
        if (offsets[at + 1] - offsets[begin] <= maxWidth) continue;
        if (wordStart > begin) return wordStart;
        // A word is split only before a code point with an advance of its own, not inside a
        // ligature or ahead of an accent without width.
        if (splitsWords && offsets[at + 1] > offsets[at]) return at;
    }
    return at;
}

std::vector<TextLine> ShapedText::Wrap(float maxWidth, bool splitsWords) const {
    std::vector<TextLine> lines;
    for (size_t begin = 0; begin <= codes.size();) {
        const size_t end = FindBreak(begin, maxWidth, splitsWords);
        lines.push_back(LineOf(begin, end));
        // A line feed is skipped, while a wrapped line's successor starts right at the break. At
        // the end this steps past the size and stops the loop, after giving an empty text, or one
        // that ends in a line feed, its last empty line.
        begin = end == codes.size() || codes[end] == U'\n' ? end + 1 : end;
    }
    return lines;
}

}  // namespace Engine
