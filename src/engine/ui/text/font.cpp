/*
 * Opens a font's files as shared faces, which it does not own, and picks one for each character.
 */
#include "engine/ui/text/font.h"

#include "engine/ui/text/font_face.h"

namespace Engine {

std::shared_ptr<Font> Font::Default() {
    std::shared_ptr<Font> font = Assets().Load<Font>("Fonts/Default");
    if (!font) throw ContentError("Fonts/Default.json: the default font is missing");
    return font;
}

FontFace& Font::FaceFor(char32_t code) const {
    const auto found = std::ranges::find_if(faces, [code](const FontFace* face) { return face->Has(code); });
    return found == faces.end() ? *faces.at(0) : **found;
}

void Font::OnLoaded() {
    if (files.empty()) throw FormatError("a font needs \"files\"");
    // Emptied first, so that loading again does not append the faces twice. The check above
    // guarantees the first face that FaceFor falls back on.
    faces.clear();
    for (const std::string& file : files) faces.push_back(&FontFace::Open(Assets().Root() / file));
}

}  // namespace Engine
