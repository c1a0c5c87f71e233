/*
 * Turns a progress between 0 and 1 into the fill's right anchor and, if there is a label, into a
 * number within its own range. The setters store their value and then rebuild the whole display
 * from the stored fields, so the order in which they are called does not affect the result.
 */
#include "ui/widgets/progress/progress_bar.h"

#include "framework/extensions/string_extension.h"

namespace Modules::UiKit {

namespace {

/// After the point, "0" is a digit that always shows and "#" one that shows unless it is a trailing zero.
std::string FormatByPattern(float value, std::string_view pattern) {
    // A pattern without a point gives an empty part here, and so no decimals.
    const std::string_view decimals = pattern.substr(std::min(pattern.find('.'), pattern.size()));
    auto optional = std::ranges::count(decimals, '#');
    std::string text = fmt::format("{:.{}f}", value, std::ranges::count(decimals, '0') + optional);
    // With "0.##", 1.5 is first "1.50" and loses one zero, while 2 goes from "2.00" to "2." and
    // then to "2".
    for (; optional > 0 && text.ends_with('0'); --optional) text.pop_back();
    if (text.ends_with('.')) text.pop_back();
    return text;
}

}  // namespace

void ProgressBar::SetProgress(float value) {
    progress = Mathf::Clamp01(value);
    Rebuild();
}

float ProgressBar::MinProgressValue() const {
    RequireLabel("get min");
    return minProgressValue;
}

void ProgressBar::SetMinProgressValue(float value) {
    // Throws before anything is stored, so a failed call leaves the bar as it was.
    RequireLabel("set min");
    minProgressValue = value;
    Rebuild();
}

float ProgressBar::MaxProgressValue() const {
    RequireLabel("get max");
    return maxProgressValue;
}

void ProgressBar::SetMaxProgressValue(float value) {
    RequireLabel("set max");
    maxProgressValue = value;
    Rebuild();
}

void ProgressBar::RequireLabel(const char* action) const {
    if (!progressValueLabel)
        throw InvalidOperationError(fmt::format("Can't {} progress value without value label", action));
}

void ProgressBar::Rebuild() {
    // With anchors 0.2 and 1, half progress puts the edge at 0.6; the height is kept.
    fillTransform->SetAnchorMax({Mathf::Lerp(minAnchor, maxAnchor, progress), fillTransform->AnchorMax().y});
    if (progressValueLabel)
        progressValueLabel->SetText(FormatValue(Mathf::Lerp(minProgressValue, maxProgressValue, progress)));
    if (fillImage) fillImage->SetEnabled(!shouldDisableFillOnZeroProgress || progress != 0);
}

std::string ProgressBar::FormatValue(float value) const {
    const std::string& format = progressValueFloatFormat;
    // Cuts the fraction off, so 49.9 shows as 49.
    if (isWholeProgressValue) return std::to_string(Mathf::TruncateToInt(value));
    if (format.empty()) return fmt::format("{:.7G}", value);
    // The empty format has returned above, so there is a first character to read.
    if (format[0] != 'F' && format[0] != 'f') return FormatByPattern(value, format);
    // The digits after the letter set the decimals: "F1" shows 3.14 as "3.1".
    return fmt::format("{:.{}f}", value, General::StringExtension::ParseInt(format.substr(1), 2));
}

}  // namespace Modules::UiKit
