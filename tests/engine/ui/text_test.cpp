/*
 * Checks the way of a text from its characters to what is shown: shaping into glyphs, colour tags,
 * wrapping and shrinking, the distance fields of letters, and translated strings with variables.
 * The shaping tests look at ShapedText directly, through the fixture's helpers; those for wrapping
 * and translation spawn a Text component and read back its state.
 */
#include "engine/ui/text/text.h"

#include "engine/ui/localization/localize_string_event.h"
#include "engine/ui/text/distance_field.h"
#include "engine/ui/text/shaped_text.h"
#include "support/engine_test.h"

using testing::ElementsAre;

namespace {

class TextTest : public EngineTest {
protected:
    // An infinite width keeps the text on one line unless it holds a line break, so the first line
    // has the glyphs of the whole text, from left to right.
    static std::vector<ShapedGlyph> Glyphs(const std::string& text, bool isVisualOrder = false) {
        ShapedText shaped(text, Font::Default(), isVisualOrder);
        return shaped.GlyphsOf(shaped.Wrap(Mathf::infinity, false).front());
    }

    // Lists which character each glyph came from. Clusters count characters, not bytes: the Hebrew
    // letters below take two bytes each in UTF-8 but have the numbers 0 and 1.
    static std::vector<size_t> Order(const std::string& text, bool isVisualOrder = false) {
        std::vector<size_t> clusters;
        for (const ShapedGlyph& glyph : Glyphs(text, isVisualOrder)) clusters.push_back(glyph.cluster);
        return clusters;
    }
};

TEST_F(TextTest, ScriptsAreShapedFromFallbackFonts) {
    for (const char* text : {"Größe", "Привет", "مرحبا", "ﻣﺮﺣﺒﺎ", "שלום", "สวัสดี", "नमस्ते"}) {
        // Glyph 0 is what a font gives for a character that it lacks.
        for (const ShapedGlyph& glyph : Glyphs(text)) EXPECT_NE(glyph.index, 0u) << text;
    }
    // The line runs from right to left, but the digits 3 and 4 keep their own order. Text marked
    // as being in visual order is left as it stands.
    EXPECT_THAT(Order("אב 12"), ElementsAre(3, 4, 2, 1, 0));
    EXPECT_THAT(Order("אב 12", true), ElementsAre(0, 1, 2, 3, 4));
    EXPECT_NE(Glyphs("ههه").front().index, Glyphs("ه").front().index) << "Arabic letters join";
    EXPECT_EQ(Glyphs("कि").back().index, Glyphs("क").back().index) << "The vowel sign goes first";
}

TEST_F(TextTest, ColourTagsAreReadAndBrokenOnesShown) {
    const std::vector<ShapedGlyph> glyphs = Glyphs("a<color=#FF0000>b</color>c");
    ASSERT_EQ(glyphs.size(), 3u);
    EXPECT_EQ(glyphs[1].color, (Color{1, 0, 0, 1}));
    EXPECT_FALSE(glyphs[2].color);
    // The broken tag is shown as its 9 characters, and the invalid byte still gives one glyph.
    EXPECT_EQ(Glyphs("<color=x>\xFF").size(), 10u);
}

TEST_F(TextTest, WrapsAtSpacesAndShrinksToFit) {
    const auto text =
        Spawn(R"({"rect": {"size": [320, 1000]}, "Text": {"text": "Turn the blue valve\n\nnow", "wrap": true}})")
            ->GetComponent<Text>();
    // The sentence wraps into two lines, and the empty line and the last word make four.
    EXPECT_EQ(text->LineCount(), 4);
    EXPECT_EQ(text->FittedFontSize(), 60);

    // A word without spaces cannot wrap at one, so it shrinks until it is about 320 wide. The
    // preferred width is measured at size 60 and has to be scaled to the fitted size. With
    // shrinking off the word itself is broken.
    text->SetText("Unpronounceable");
    EXPECT_EQ(text->LineCount(), 1);
    EXPECT_NEAR(text->PreferredSize().x * text->FittedFontSize() / 60, 320, 2);
    text->SetAutoSize(false);
    EXPECT_EQ(text->LineCount(), 2);
}

// A letter's field holds the signed distance to its edge at the middle of each square of pixels that it shrinks: an
// antialiased disc of 40 pixels' radius, whose distances are known, shrunk three times on a canvas of odd size.
TEST_F(TextTest, ADistanceFieldHoldsTheDistanceToTheEdgeAtTheMiddleOfEachTexel) {
    constexpr int shrink = 3;
    constexpr int spread = 2;
    constexpr float radius = 40;
    const Vector2 centre(49.5f, 44);
    GreyImage disc{101, 89, {}};
    for (int y = 0; y < disc.height; ++y) {
        for (int x = 0; x < disc.width; ++x) {
            // Pixels are sampled at their middles, hence the 0.5 added to x and y. The other 0.5
            // puts the edge at half brightness.
            const float inside = radius - glm::distance(Vector2(x, y) + 0.5f, centre);
            disc.pixels.push_back(static_cast<uint8_t>(std::lround(Mathf::Clamp01(inside + 0.5f) * 255)));
        }
    }
    const GreyImage field = MakeDistanceField(disc, shrink, spread);

    // 101 / 3 and 89 / 3 are rounded down, so the pixels left over at the far sides get no texel.
    ASSERT_EQ(field.width, 33);
    ASSERT_EQ(field.height, 29);
    for (int y = 0; y < field.height; ++y) {
        for (int x = 0; x < field.width; ++x) {
            // Texel 0 covers pixels 0 to 2, whose middle is at 1.5. The whole-number division
            // makes this right for an odd shrink, not for an even one.
            const Vector2 middle = Vector2(x, y) * float(shrink) + float(shrink / 2) + 0.5f;
            const float inside = radius - glm::distance(middle, centre);
            // The range reaches shrink * spread = 6 pixels to each side of the edge: 0 pixels
            // gives 127.5, 3 pixels inside gives 191.25, and 6 or more gives 255.
            const float expected = Mathf::Clamp01(0.5f + inside / (shrink * spread) / 2) * 255;
            EXPECT_NEAR(field.pixels[y * field.width + x], expected, 12) << x << ", " << y;
        }
    }
}

TEST_F(TextTest, UnreadableFontNamesItsFile) {
    Assets().AddText("Fonts/Bad.json", R"({"$type": "Font", "files": ["Fonts/Default.json"]})");
    // The error must name the listed file that is no font, not just the asset that lists it.
    EXPECT_THAT([] { Assets().Load<Font>("Fonts/Bad"); },
                testing::ThrowsMessage<ContentError>(testing::HasSubstr("Fonts/Default.json")));
}

TEST_F(TextTest, LocalisedTextFollowsVariablesAndLanguage) {
    Assets().AddText("Texts/en/TestA.json", R"({"test_level": "Level {n} {other}", "test_only": "English"})");
    Assets().AddText("Texts/xx/TestA.json", R"({"test_level": "{n}. Stufe"})");
    Assets().AddText("Texts/xx/TestB.json", R"({"test_level": "Clash"})");
    const Ref<SceneObject> label = Spawn(R"({"rect": {}, "Text": {}, "LocalizeStringEvent": {"key": "test_level"}})");
    const auto number = std::make_shared<IntVariable>(7);
    label->GetComponent<LocalizeStringEvent>()->StringReference()->variables.Set("n", number);
    label->GetComponent<LocalizeStringEvent>()->RefreshString();
    // Setting the variable is enough to update the label, with no second refresh. A placeholder
    // without a variable stays as written.
    number->SetValue(8);
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "Level 8 {other}");

    // The locale xx_YY.UTF-8 finds the texts of xx. A key that they lack falls back to English,
    // and of two files with the same key the first one wins and the other is logged.
    EXPECT_TRUE(Texts().Select("xx_YY.UTF-8"));
    EXPECT_EQ(label->GetComponent<Text>()->GetText(), "8. Stufe");
    EXPECT_EQ(Texts().Find("test_only"), "English");
    EXPECT_TRUE(WasLogged("TestB.json: test_level"));
}

}  // namespace
