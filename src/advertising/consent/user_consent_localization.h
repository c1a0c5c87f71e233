#pragma once

#include "engine/engine.h"

namespace Modules::Advertising {

/// The consent popup's texts in one language. Arabic and Hebrew come out in visual order.
struct UserConsentLanguage {
    static constexpr const char* PlaceholderCompany = "<companyname>";
    static constexpr const char* ArabicIso = "ar";
    static constexpr const char* HebrewIso = "iw-IL";
    static constexpr const char* HindiIso = "hi";
    static constexpr const char* ThaiIso = "th";

    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    bool IsThai() const { return languageIso == ThaiIso; }
    /// Whether the description brings its own line breaks.
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }
    /// Whether `iso` is the same language, whatever the country.
    bool FallbackIso(std::string_view iso) const;

    std::string Header() const { return ForDisplay(GDPRHeader); }
    std::string Description(const std::string& companyName) const;
    std::string Terms() const { return ForDisplay(GDPRTermsButton); }
    std::string Privacy() const { return ForDisplay(GDPRPrivacyButton); }
    std::string Accept() const { return ForDisplay(GDPRAcceptButton); }
    std::string ForDisplay(const std::string& text) const;

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    AUTHORED_RECORD(UserConsentLanguage, languageIso, GDPRDescription, GDPRAcceptButton, GDPRHeader, GDPRTermsButton,
                    GDPRPrivacyButton);
};

/// The consent popup's own string table: the popup runs before the game's localisation has started.
class UserConsentLocalization : public Asset {
public:
    static constexpr const char* EnglishIso = "en-US";

    /// The device's, in lower case: "pt-br".
    static std::string GetLanguageIso();
    static int AndroidApiVersion();

    /// English when there is no entry for it.
    void ChooseDeviceLanguage();
    void SetLanguage(const std::string& iso);
    /// Throws `KeyNotFoundError` when no entry serves the current language.
    const UserConsentLanguage& GetLocalization() const;

    bool GetIsHindi() const { return GetLocalization().IsHindi(); }
    bool GetIsThai() const { return GetLocalization().IsThai(); }
    bool IsOverflowRequired() const { return GetLocalization().GoesOverflow(); }
    std::string GetGDPRHeaderLocalized() const { return GetLocalization().Header(); }
    std::string GetGDPRDescriptionLocalized(const std::string& companyName) const;
    // A long label is broken into two lines.
    std::string GetGDPRTermsButtonTextLocalized() const;
    std::string GetGDPRPrivacyButtonTextLocalized() const;
    std::string GetAcceptText() const;

private:
    int FindLanguageIndex() const;

    std::vector<UserConsentLanguage> localizations;

    std::string currentLanguage = "en-us";
    int currentLanguageIndex = 0;

    AUTHORED_FIELDS(UserConsentLocalization, Asset, localizations);
};

/// Whether a company's name needs a line of its own.
bool IsLongCompanyName(const std::string& name);

}  // namespace Modules::Advertising
