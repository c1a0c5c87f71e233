#include "advertising/consent/unicode_to_kruti.h"
#include "advertising/consent/user_consent_localization.h"
#include "app/register_types.h"
#include "support/engine_test.h"

namespace Modules::Advertising {
namespace {

class ConsentTextsTest : public EngineTest {
protected:
    ConsentTextsTest() { App::RegisterAllTypes(Types()); }
};

TEST(UnicodeToKrutiTest, WritesDevanagariInTheFontsCodes) {
    const std::pair<std::string, std::string> cases[] = {
        {"हिंदी", "fganh"},    // the short i goes in front of its consonant
        {"स्थिति", "fLFkfr"},  // and in front of the whole cluster
        {"धर्म", "/keZ"},      // the reph goes behind its syllable
        {"कर्मो", "deksZ"},    // past its vowel sign too
        {"क्षमा", "{kek"},     // conjuncts before their letters
        {"ज़रा", "t+jk"},      // a letter with a nukta
        {"'क' \"ख\"", "^d* ß[kÞ"},
    };
    for (const auto& [unicode, font] : cases) EXPECT_EQ(UnicodeToKruti::Convert(unicode), font) << unicode;
}

TEST_F(ConsentTextsTest, ALanguageFallsBackOnItsCountrylessCodeAndLongLabelsBreak) {
    Assets().AddText("Test/ConsentTexts.json", R"({
      "$type": "UserConsentLocalization",
      "localizations": [
        {"languageIso": "en-US", "GDPRTermsButton": "Terms of the Game", "GDPRPrivacyButton": "The Privacy Policy"},
        {"languageIso": "de-DE", "GDPRTermsButton": "Nutzungsbedingungen", "GDPRPrivacyButton": " Datenschutz "}
      ]
    })");
    const auto texts = Assets().Load<UserConsentLocalization>("Test/ConsentTexts");
    ASSERT_TRUE(texts);

    texts->SetLanguage("de-AT");
    EXPECT_EQ(texts->GetGDPRTermsButtonTextLocalized(), "Nutzungsbedingungen") << "long, but without a space";
    EXPECT_EQ(texts->GetGDPRPrivacyButtonTextLocalized(), "Datenschutz");

    texts->SetLanguage("en-GB");
    EXPECT_EQ(texts->GetGDPRTermsButtonTextLocalized(), "Terms of the Game") << "17 characters";
    EXPECT_EQ(texts->GetGDPRPrivacyButtonTextLocalized(), "The Privacy\nPolicy") << "18 characters";

    texts->SetLanguage("fi-FI");
    EXPECT_THROW(texts->GetLocalization(), KeyNotFoundError);
}

}  // namespace
}  // namespace Modules::Advertising
