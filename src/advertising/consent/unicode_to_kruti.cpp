/*
 * Turns Unicode Devanagari into the codes of a Kruti Dev font, which stores signs in the order in
 * which they are drawn. The first stage works on code points: it pairs straight quotes, composes
 * nukta letters and moves the short i and the reph. The second runs the replacement table over the
 * UTF-8 text. The moves must come first, because they look for viramas and vowel signs that the
 * table replaces.
 */
#include "advertising/consent/unicode_to_kruti.h"

#include "engine/core/text.h"
#include "engine/ui/text/utf8.h"

namespace Modules::Advertising {
namespace {

constexpr char32_t nukta = U'\u093C';
constexpr char32_t shortI = U'\u093F';
constexpr char32_t virama = U'\u094D';
constexpr std::u32string_view reph = U"\u0930\u094D";
// What may follow a consonant and still belong to its syllable; `MoveReph` steps over these.
constexpr std::u32string_view vowelSigns = U"ािीुूृेैोौंःँॅॉ";
// Runs parallel to `nuktaLetters`: the base at an index and a nukta make the letter at that index,
// so both need the same length and order.
constexpr std::u32string_view nuktaBases = U"कखगजडढफयनर";
constexpr std::u32string_view nuktaLetters = U"\u0958\u0959\u095A\u095B\u095C\u095D\u095E\u095F\u0929\u0931";

// Applied in this order. Punctuation goes first, because the font's letters take its places; then the longer
// sequences before the letters in them.
// clang-format off
constexpr std::pair<const char*, const char*> replacements[] = {
    {"‘", "^"}, {"’", "*"}, {"“", "Þ"}, {"”", "ß"}, {"(", "¼"}, {")", "½"}, {"{", "¿"}, {"}", "À"}, {"=", "¾"},
    {"।", "A"}, {"?", "\\"}, {"-", "&"}, {"µ", "&"}, {"॰", "Œ"}, {",", "]"}, {".", "-"}, {"् ", "~ "}, {"/", "@"},
    {";", "("}, {"०", "å"}, {"१", "ƒ"}, {"२", "„"}, {"३", "…"}, {"४", "†"}, {"५", "‡"}, {"६", "ˆ"}, {"७", "‰"},
    {"८", "Š"}, {"९", "‹"}, {"x", "Û"},
    {"\u095E्", "¶+"}, {"\u0958्", "D+"}, {"\u0959्", "[+"}, {"\u095A्", "X+"}, {"\u095B्", "T+"}, {"\u0958", "d+"},
    {"\u0959", "[k+"}, {"\u095A", "x+"}, {"\u095B", "t+"}, {"\u095C", "M+"}, {"\u095D", "<+"}, {"\u095E", "Q+"},
    {"\u095F", ";+"}, {"\u0931", "j+"}, {"\u0929", "u+"},
    {"त्त्", "Ù"}, {"त्त", "Ùk"}, {"क्त", "Dr"}, {"दृ", "–"}, {"कृ", "—"}, {"ह्न", "à"}, {"ह्य", "á"}, {"हृ", "â"},
    {"ह्म", "ã"}, {"ह्र", "ºz"}, {"ह्", "º"}, {"द्द", "í"}, {"क्ष्", "{"}, {"क्ष", "{k"}, {"त्र्", "«"}, {"त्र", "="},
    {"ज्ञ", "K"}, {"छ्य", "Nî"}, {"ट्य", "Vî"}, {"ठ्य", "Bî"}, {"ड्य", "Mî"}, {"ढ्य", "<î"}, {"द्य", "|"}, {"द्व", "}"},
    {"श्र", "J"}, {"ट्र", "Vª"}, {"ड्र", "Mª"}, {"ढ्र", "<ª"}, {"छ्र", "Nª"}, {"क्र", "Ø"}, {"फ्र", "Ý"}, {"द्र", "æ"},
    {"प्र", "ç"}, {"ग्र", "xz"}, {"रु", "#"}, {"रू", ":"}, {"क्क", "ô"}, {"ट्ट", "ê"}, {"ट्ठ", "ë"}, {"ड्ड", "ì"},
    {"ड्ढ", "ï"}, {"द्ध", ")"}, {"न्न", "é"}, {"्र", "z"},
    {"ओ", "vks"}, {"औ", "vkS"}, {"ऑ", "v‚"}, {"आ", "vk"}, {"अ", "v"}, {"ई", "bZ"}, {"इ", "b"}, {"उ", "m"}, {"ऊ", "Å"},
    {"ऐ", ",s"}, {"ए", ","}, {"ऋ", "_"},
    {"क्", "D"}, {"क", "d"}, {"ख्", "["}, {"ख", "[k"}, {"ग्", "X"}, {"ग", "x"}, {"घ्", "?"}, {"घ", "?k"}, {"ङ", "³"},
    {"च्", "P"}, {"च", "p"}, {"छ", "N"}, {"ज्", "T"}, {"ज", "t"}, {"झ्", "÷"}, {"झ", ">"}, {"ञ", "¥"},
    {"ट", "V"}, {"ठ", "B"}, {"ड", "M"}, {"ढ", "<"}, {"ण्", "."}, {"ण", ".k"},
    {"त्", "R"}, {"त", "r"}, {"थ्", "F"}, {"थ", "Fk"}, {"द", "n"}, {"ध्", "/"}, {"ध", "/k"}, {"न्", "U"}, {"न", "u"},
    {"प्", "I"}, {"प", "i"}, {"फ्", "¶"}, {"फ", "Q"}, {"ब्", "C"}, {"ब", "c"}, {"भ्", "H"}, {"भ", "Hk"}, {"म्", "E"},
    {"म", "e"}, {"य्", "¸"}, {"य", ";"}, {"र", "j"}, {"ल्", "Y"}, {"ल", "y"}, {"ळ", "G"}, {"व्", "O"}, {"व", "o"},
    {"श्", "'"}, {"श", "'k"}, {"ष्", "\""}, {"ष", "\"k"}, {"स्", "L"}, {"स", "l"}, {"ह", "g"},
    {"ॉ", "‚"}, {"ो", "ks"}, {"ौ", "kS"}, {"ा", "k"}, {"ी", "h"}, {"ु", "q"}, {"ू", "w"}, {"ृ", "`"}, {"े", "s"},
    {"ै", "S"}, {"ं", "a"}, {"ँ", "¡"}, {"ः", "%"}, {"ॅ", "W"}, {"ऽ", "·"}, {"\u093C", "+"}, {"्", "~"},
};
// clang-format on

void PairQuotes(std::u32string& text, char32_t straight, char32_t opening, char32_t closing) {
    // The swap acts on this call's own copies, so the first, third and fifth quotes open and those
    // between them close.
    for (char32_t& code : text) {
        if (code != straight) continue;
        code = opening;
        std::swap(opening, closing);
    }
}

void ComposeNuktaLetters(std::u32string& text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        const std::size_t base = nuktaBases.find(text[i]);
        // Two codes become one: U+0921 stands at index 4, so with a nukta it becomes U+095C. The
        // table has its own entries for the composed letters.
        if (base != nuktaBases.npos && text[i + 1] == nukta) text.replace(i, 2, 1, nuktaLetters[base]);
    }
}

// The sign is drawn in front of the whole cluster that it follows.
void MoveShortI(std::u32string& text) {
    for (std::size_t at = text.find(shortI); at != text.npos; at = text.find(shortI, at + 1)) {
        // Begins at the consonant before the sign and goes back two codes for each virama-joined
        // consonant. In स्थि the sign is at 3, so the start goes from 2 to 0 and the `f` lands
        // before स. A sign at the very beginning is replaced where it stands.
        std::size_t start = at > 0 ? at - 1 : 0;
        while (start >= 2 && text[start - 1] == virama) start -= 2;
        text.erase(at, 1);
        // One code out and one in keeps the length, so the search can go on from `at + 1`.
        text.insert(start, 1, U'f');
    }
}

// The sign is drawn over the end of the syllable that it begins.
void MoveReph(std::u32string& text) {
    for (std::size_t at = text.find(reph); at != text.npos; at = text.find(reph, at + 1)) {
        // One past the consonant that carries the reph. In र्मा this is 3; the vowel sign moves it
        // to 4, and the result is माZ.
        std::size_t end = at + reph.size() + 1;
        // With no letter after it, the reph stays for the table to convert.
        if (end > text.size() || text[end - 1] == U' ') continue;
        while (end + 1 < text.size() && text[end] == virama) end += 2;
        while (end < text.size() && vowelSigns.find(text[end]) != vowelSigns.npos) ++end;
        // Inserted before the erasure, while `end` still counts the two codes of the reph.
        text.insert(end, 1, U'Z');
        text.erase(at, reph.size());
    }
}

}  // namespace

std::string UnicodeToKruti::Convert(const std::string& text) {
    std::u32string codes = Engine::DecodeUtf8(text);
    // Must precede the table, which writes straight quotes as parts of letters. No key of the
    // table contains the codes put in here, nor `f` or `Z`, so they pass through it unchanged.
    PairQuotes(codes, U'\'', U'^', U'*');
    PairQuotes(codes, U'"', U'ß', U'Þ');
    ComposeNuktaLetters(codes);
    MoveShortI(codes);
    MoveReph(codes);

    std::string converted = Engine::EncodeUtf8(codes);
    // Each pair sweeps the whole text before the next, so a later key also meets earlier output.
    // The hyphen goes before the full stop for this reason: "-." becomes "&." and then "&-", where
    // the other order would give "&&".
    for (const auto& [unicode, fontCode] : replacements) converted = Engine::Replaced(converted, unicode, fontCode);
    return converted;
}

}  // namespace Modules::Advertising
