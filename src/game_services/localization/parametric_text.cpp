/*
 * Builds the shown text from a template, its parameters, and a fixed prefix and postfix. A new
 * template is shown at once; a new parameter is shown at once only while the component is active,
 * and otherwise on the next activation.
 */
#include "game_services/localization/parametric_text.h"

#include "engine/ui/text/text.h"
#include "framework/extensions/string_extension.h"

namespace Kestro::Services {

namespace {

/// "{{" and "}}" stand for single braces.
std::string Format(std::string_view format, const std::vector<std::string>& parameters) {
    std::string text;
    while (!format.empty()) {
        // In "{1}!" the closing brace is at 2, so the single character "1" is parsed as the index.
        const std::size_t close = format.starts_with('{') ? format.find('}') : format.npos;
        const int index =
            close == format.npos ? -1 : Modules::General::StringExtension::ParseInt(format.substr(1, close - 1), -1);
        if (index >= 0 && index < std::ssize(parameters)) {
            // The value goes straight to the output, so braces inside a parameter are not filled
            // in again.
            text += parameters[static_cast<std::size_t>(index)];
            format.remove_prefix(close + 1);
        } else {
            text += format.front();
            // A doubled brace is written once and skipped as a pair, so "{{0}}" comes out as
            // "{0}".
            format.remove_prefix(format.starts_with("{{") || format.starts_with("}}") ? 2 : 1);
        }
    }
    return text;
}

}  // namespace

void ParametricText::SetOriginalText(std::string value) {
    _originalText = std::move(value);
    Translate();
}

void ParametricText::SetParameter(int index, std::string value) {
    if (index < 0) throw OutOfRangeError("index");
    const auto place = static_cast<std::size_t>(index);
    // Skipped places become empty strings: setting index 2 first makes "{0}" and "{1}" show as
    // nothing.
    if (place >= parameters.size()) parameters.resize(place + 1);
    parameters[place] = std::move(value);
    if (IsActiveAndEnabled()) Translate();
}

void ParametricText::Translate() {
    // A blank template hides the prefix and postfix too.
    const bool isBlank = _originalText.find_first_not_of(" \t\r\n") == std::string::npos;
    textComponent->SetText(isBlank ? "" : prefix + Format(_originalText, parameters) + postfix);
}

}  // namespace Kestro::Services
