/*
 * Picks the language of the consent popup and makes its texts ready to draw. The device's locale
 * becomes a lower-case code, which is matched against the table in full and then by language
 * alone, and the index found is kept beside the code. The getters fetch that entry through
 * GetLocalization, let it shape, reverse or trim its text, and break long labels in two. Until a
 * language is set, index 0, the table's first entry, serves.
 */
#include "advertising/consent/user_consent_localization.h"

#include "advertising/consent/arabic_shaper.h"
#include "advertising/consent/consent_log.h"
#include "engine/core/text.h"
#include "engine/ui/text/utf8.h"
#include "framework/extensions/string_extension.h"
#include "platform/phone.h"

namespace Modules::Advertising {
namespace {

using General::StringExtension::LowerCase;

constexpr std::size_t longLabelLength = 18;
constexpr std::size_t longCompanyNameLength = 12;
constexpr std::u32string_view arabicTah = U"\u0637\uFEC1";  // The letter, and its isolated form.

// In visual order already.
constexpr const char* hebrewDescription =
    "ינא ,וז היצקילפאב שומיש ידי לע\nשומישה יאנתל יתמכסה תא עיבמ\n"
    "רשאמו Velmora Games לש\n.תויטרפה תוינידמ תא יתארקש";

std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
}

// Length is counted in code points, not bytes, so the limit is the same for every script. "Terms
// and conditions" has 20, so its last space becomes the break and "conditions" gets the second
// line.
std::string BrokenIfLong(std::string label) {
    if (DecodeUtf8(label).size() < longLabelLength) return Trimmed(label);
    const std::size_t lastSpace = label.rfind(' ');
    if (lastSpace == label.npos) return label;
    label[lastSpace] = '\n';
    return Trimmed(label);
}

// `marker` is where the marker was found; the break goes `offset` characters from there.
void BreakLine(std::u32string& text, std::size_t marker, int offset) {
    // With a marker at 5 and an offset of -1 the break goes in at 4, so the character before the
    // marker moves to the next line with it. A marker at 0 is left out, as -1 would point before
    // the text.
    if (marker != text.npos && marker > 0) text.insert(marker + offset, 1, U'\n');
}

// Shaped as one line, the sentence begins at the right end: so its lines are cut from the left, and then reversed.
std::string LayOutArabic(const std::string& description, const std::string& companyName) {
    std::u32string text = DecodeUtf8(ShapeArabic(description));
    if (const std::u32string name = DecodeUtf8(companyName); !name.empty()) {
        BreakLine(text, text.find(name.front()), -1);
        // The search runs on the text that already holds the first break, so the position needs no
        // correction. A short name shares its line with the words that follow.
        if (IsLongCompanyName(companyName)) BreakLine(text, text.rfind(name.back()), 1);
    }
    BreakLine(text, text.find_first_of(arabicTah), -1);

    const std::string broken = Replaced(EncodeUtf8(text), UserConsentLanguage::PlaceholderCompany, companyName);
    std::string reversed;
    // Each line goes in front of the earlier ones: A, B, C become C, B, A, and the result ends
    // with a line break.
    for (const std::string& line : General::StringExtension::Split(broken, "\n")) reversed.insert(0, line + '\n');
    return reversed;
}

}  // namespace

bool IsLongCompanyName(const std::string& name) {
    return DecodeUtf8(name).size() >= longCompanyNameLength;
}

// "pt-br" and "pt-PT" are both cut to "pt"; a code without a hyphen is compared whole. Case
// matters here, so an entry's language part must be in lower case to match the lower-case code
// from FindLanguageIndex.
bool UserConsentLanguage::FallbackIso(std::string_view iso) const {
    return iso.substr(0, iso.find('-')) == languageIso.substr(0, languageIso.find('-'));
}

std::string UserConsentLanguage::ForDisplay(const std::string& text) const {
    if (IsArabic()) return ShapeArabic(text);
    if (!IsHebrew()) return Trimmed(text);
    std::u32string letters = DecodeUtf8(text);
    // Whole code points are reversed; reversing the bytes would break the UTF-8 sequences.
    std::ranges::reverse(letters);
    return EncodeUtf8(letters);
}

std::string UserConsentLanguage::Description(const std::string& companyName) const {
    // The Hebrew entry's own GDPRDescription is not read: the fixed text already has its order and
    // its line breaks.
    if (IsHebrew()) return Replaced(hebrewDescription, "Velmora Games", companyName);
    const std::string text = Replaced(GDPRDescription, PlaceholderCompany, companyName);
    return IsArabic() ? LayOutArabic(text, companyName) : Trimmed(text);
}

int UserConsentLocalization::AndroidApiVersion() {
    const int level = Platform::Phone::Get().ApiLevel();
    Log::Info(ConsentMessage(fmt::format("Android system ver: {0}", level)));
    return level;
}

std::string UserConsentLocalization::GetLanguageIso() {
    AndroidApiVersion();  // For the log: the phone answers with one locale at every level.
    const Platform::Locale& locale = Platform::Phone::Get().GetLocale();
    if (locale.language.empty()) {
        Log::Info(ConsentMessage("locale null"));
        return "";
    }
    // Android still calls Hebrew by its old code.
    std::string code = (locale.language == "he" ? "iw" : locale.language) + "-" + locale.country;
    Log::Info(ConsentMessage("Android lang: " + code));
    // Cuts at a second hyphen, if there is one. Without a country the code keeps its hyphen, as in
    // "hi-", and finds the entry "hi" only through FallbackIso.
    code = LowerCase(code.substr(0, code.find('-', code.find('-') + 1)));
    Log::Info(ConsentMessage("Lang ISO " + code));
    return code;
}

void UserConsentLocalization::ChooseDeviceLanguage() {
    SetLanguage(GetLanguageIso());
    // If English is missing too, the index stays -1 and GetLocalization throws.
    if (currentLanguageIndex >= 0) return;
    Log::Error(ConsentMessage("Can't find language with iso " + currentLanguage + "!"));
    SetLanguage(EnglishIso);
}

void UserConsentLocalization::SetLanguage(const std::string& iso) {
    currentLanguage = LowerCase(iso);
    currentLanguageIndex = FindLanguageIndex();
}

int UserConsentLocalization::FindLanguageIndex() const {
    auto found = std::ranges::find_if(
        localizations, [this](const auto& entry) { return LowerCase(entry.languageIso) == currentLanguage; });
    // The exact match goes first, so "pt-br" gets its own entry even when "pt-PT" stands earlier.
    // In the fallback the first entry of the language wins, so the table's order matters.
    if (found == localizations.end()) {
        found = std::ranges::find_if(localizations,
                                     [this](const auto& entry) { return entry.FallbackIso(currentLanguage); });
    }
    return found == localizations.end() ? -1 : static_cast<int>(found - localizations.begin());
}

const UserConsentLanguage& UserConsentLocalization::GetLocalization() const {
    if (currentLanguageIndex < 0) throw KeyNotFoundError("There are no consent texts for " + currentLanguage);
    return localizations.at(currentLanguageIndex);
}

std::string UserConsentLocalization::GetGDPRDescriptionLocalized(const std::string& companyName) const {
    return GetLocalization().Description(companyName);
}

std::string UserConsentLocalization::GetGDPRTermsButtonTextLocalized() const {
    return BrokenIfLong(GetLocalization().Terms());
}

std::string UserConsentLocalization::GetGDPRPrivacyButtonTextLocalized() const {
    return BrokenIfLong(GetLocalization().Privacy());
}

std::string UserConsentLocalization::GetAcceptText() const {
    // ForDisplay does not trim Arabic or Hebrew itself, so it is done here.
    return Trimmed(GetLocalization().Accept());
}

}  // namespace Modules::Advertising
