/*
 * Decodes the text to code points, lets FriBidi join and reorder them as a right-to-left
 * paragraph, and encodes the result. Empty text, or text that FriBidi fails on, comes back
 * unchanged.
 */
#include "advertising/consent/arabic_shaper.h"

#include <fribidi.h>

#include <vector>

#include "engine/ui/text/utf8.h"

namespace Modules::Advertising {

std::string ShapeArabic(const std::string& text) {
    const std::u32string codes = Engine::DecodeUtf8(text);
    const std::vector<FriBidiChar> logical(codes.begin(), codes.end());
    std::vector<FriBidiChar> visual(logical.size());
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    const auto length = static_cast<FriBidiStrIndex>(logical.size());
    if (length == 0 || !fribidi_log2vis(logical.data(), length, &direction, visual.data(), nullptr, nullptr, nullptr))
        return text;

    // The output can therefore have fewer code points than the input.
    std::erase(visual, FRIBIDI_CHAR_FILL);  // What a ligature leaves of its second letter.
    return Engine::EncodeUtf8(std::u32string(visual.begin(), visual.end()));
}

}  // namespace Modules::Advertising
