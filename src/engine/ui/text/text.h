#pragma once

#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/alignment.h"

namespace Engine {

class Font;
class ShapedText;

/// A label. `<color=#RRGGBB>` and `</color>` colour a stretch of it. On a world canvas it is text in the world.
class Text : public Graphic {
public:
    Text() { SetRaycastTarget(false); }

    const std::string& GetText() const { return text; }
    void SetText(std::string value) { Change(text, std::move(value)); }
    /// None means "Fonts/Default".
    const std::shared_ptr<Font>& GetFont() const { return font; }
    void SetFont(std::shared_ptr<Font> value) { Change(font, std::move(value)); }

    /// The height of the em, in canvas units. With auto-size it is the largest size.
    float FontSize() const { return fontSize; }
    void SetFontSize(float value) { Change(fontSize, value); }
    void SetAutoSize(bool value) { Change(autoSize, value); }
    void SetWrap(bool value) { Change(wrap, value); }
    /// For text whose letters already stand from left to right in their final forms.
    void SetVisualOrder(bool value) { Change(visualOrder, value); }

    /// The size that it is drawn at.
    float FittedFontSize() const;
    int LineCount() const;
    /// At `FontSize`: the width without wrapping, and the height at the present width.
    Vector2 PreferredSize() const override;

private:
    std::vector<UiMesh> BuildMeshes(const Rect& rect) const override;
    ShapedText& Shaped() const;
    /// In ems.
    float WrapWidth(float size) const;
    Vector2 ExtentAt(float size) const;

    std::string text;
    std::shared_ptr<Font> font;
    float fontSize = 60;
    bool autoSize = true;  ///< Shrinks until it fits its rectangle.
    float minFontSize = 0;
    bool wrap = false;
    Alignment alignment = Alignment::Center;
    float lineSpacing = 1.2f;  ///< In ems, as are the next two.
    float outline = 0;
    float shadow = 0;  ///< How far the outline is drawn again, lower down.
    Color outlineColor{0.153f, 0.188f, 0.29f, 1};
    bool visualOrder = false;

    mutable std::shared_ptr<ShapedText> shaped;

    AUTHORED_FIELDS(Text, Graphic, text, font, fontSize, autoSize, minFontSize, wrap, alignment, lineSpacing, outline,
                    shadow, outlineColor, visualOrder);
};

}  // namespace Engine
