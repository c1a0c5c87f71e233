#pragma once

#include "engine/assets/authored.h"

namespace Engine {

class FontFace;

/// Font files in order of preference: each character comes from the first that has it.
class Font : public Asset {
public:
    static std::shared_ptr<Font> Default();

    /// The first face when none has the character.
    FontFace& FaceFor(char32_t code) const;
    float Weight() const { return weight; }
    float Tracking() const { return tracking; }

    void OnLoaded() override;

private:
    std::vector<std::string> files;  ///< Installed files, or ones inside the content folder.
    float weight = 0;                ///< Ems added around each letter.
    float tracking = 0;              ///< Ems added after each letter of the first file, to make room for the weight.

    std::vector<FontFace*> faces;

    AUTHORED_FIELDS(Font, Asset, files, weight, tracking);
};

}  // namespace Engine
