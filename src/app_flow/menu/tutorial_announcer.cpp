/*
 * Shows a caption that fades in at once and pulses after a delay. Initialize builds the pulse
 * paused and leaves a delayed call to start it; SetPauseState then acts on both, so Initialize has
 * to run first.
 */
#include "app_flow/menu/tutorial_announcer.h"

#include <locale>

#include "engine/ui/text/text.h"
#include "engine/ui/text/utf8.h"
#include "game_services/localization/localization_manager.h"

namespace Kestro::Gui {

namespace {

// Works on whole code points, because upper-casing single bytes would corrupt multi-byte UTF-8.
// Each letter maps to one letter, so "ß" does not become "SS".
std::string ToUpperCase(const std::string& text) {
    const std::locale unicode("C.UTF-8");
    std::u32string letters = DecodeUtf8(text);
    for (char32_t& letter : letters)
        letter = static_cast<char32_t>(std::toupper(static_cast<wchar_t>(letter), unicode));
    return EncodeUtf8(letters);
}

}  // namespace

void TutorialAnnouncer::Initialize(const std::string& text, float delay, float maxTextSize, float bounceTime) {
    // Drops the tweens of an earlier call, which would otherwise animate the same label.
    Tween::KillByOwner(this);
    sequenceDelay = delay;
    lable->SetText(ToUpperCase(Services::LocalizationExtensions::Translate(text)));
    lable->SetFontSize(maxTextSize);
    lable->SetColor(lable->GetColor().WithAlpha(0));
    Tween::Fade(this, lable, 1, 0.5f);

    announcerSequence = Tween::NewSequence(this);
    announcerSequence.Append(Tween::Scale(this, lable->GetTransform(), 1.18f, bounceTime).SetEase(Ease::OutSine))
        .Append(Tween::Scale(this, lable->GetTransform(), 1, bounceTime).SetEase(Ease::InSine))
        .SetLoops(-1)
        .Pause();
    waitTween = Tween::DelayedCall(this, sequenceDelay, [this] { announcerSequence.Play(); });
}

void TutorialAnnouncer::SetPauseState(bool isPaused) {
    GetObject()->SetActive(!isPaused);
    if (isPaused) {
        // Without this the delayed call could start the pulse while the caption is hidden.
        waitTween.Kill();
        announcerSequence.Rewind();
    } else {
        announcerSequence.Play();
    }
}

}  // namespace Kestro::Gui
