/*
 * Declares the consent popup's view and the data that it is filled from. The owner passes a
 * `Content` and an accept callback to `Initialize`, which sets every label and hands the company's
 * name on to the Hindi block when that is in use.
 */
#pragma once

#include "engine/engine.h"

namespace Engine {
// Names are enough here, since the header holds these types only through references and shared
// pointers.
class Button;
class Font;
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Modules::Advertising {

/// The Hindi consent text, laid out beforehand around the company's name.
class HindiBlockController : public Component {
public:
    void SetCompanyName(const std::string& companyName);

private:
    // Each block goes with the text view of the same length, and `SetCompanyName` switches between
    // the pairs.
    Ref<SceneObject> shortCompanyNameBlock;
    Ref<SceneObject> longCompanyNameBlock;
    Ref<Text> shortCompanyNameTextView;
    Ref<Text> longCompanyNameTextView;

    AUTHORED_FIELDS(HindiBlockController, Component, shortCompanyNameBlock, longCompanyNameBlock,
                    shortCompanyNameTextView, longCompanyNameTextView);
};

/// The consent popup's view.
class GDPRWindowController : public Component {
public:
    struct Content {
        std::string headerText;
        std::string mainText;
        std::string termsButton;
        std::string privacyButton;
        std::string linkTerms;
        std::string linkPrivacy;
        std::string accept;
        // Goes before `isThai` when the font is chosen.
        bool isHindi = false;
        bool goesOverflow = false;  ///< The texts are in visual order, and bring their own line breaks.
        bool isThai = false;
        // Shown only by the Hindi block; other languages have to carry the name in `mainText`.
        std::string companyName;
        std::shared_ptr<Sprite> companyLogo;
        // May be null, which hides the second logo's object.
        std::shared_ptr<Sprite> secondLogo;
    };

    void Initialize(Callback<> onAccept, const Content& content);
    // Adds a further handler to the accept button and keeps those already there.
    void AddOnClickListener(Callback<> onConfirmed);

private:
    void ChooseFonts(const Content& content);
    void SetTexts(const Content& content);

    Ref<Text> headerLabel;
    Ref<Text> mainLabel;
    Ref<Text> termsLabel;
    Ref<Text> privacyLabel;
    Ref<Text> acceptLabel;
    Ref<Button> acceptButton;
    Ref<Button> termsButton;
    Ref<Button> privacyButton;
    std::shared_ptr<Font> thaiFont;
    std::shared_ptr<Font> hindiFont;
    // For every text that is neither Hindi nor Thai.
    std::shared_ptr<Font> defaultFont;
    bool isHindiFontLegacy = false;  ///< Whether it takes Kruti Dev codes in place of Unicode.
    Ref<HindiBlockController> hindiBlockController;
    Ref<Image> logoImage;
    Ref<Image> secondLogoImage;
    Ref<Text> isoIosText;

    AUTHORED_FIELDS(GDPRWindowController, Component, headerLabel, mainLabel, termsLabel, privacyLabel, acceptLabel,
                    acceptButton, termsButton, privacyButton, thaiFont, hindiFont, defaultFont, isHindiFontLegacy,
                    hindiBlockController, logoImage, secondLogoImage, isoIosText);
};

}  // namespace Modules::Advertising
