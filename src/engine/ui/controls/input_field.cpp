/*
 * Edits a line of text from the keyboard while the field has the focus. Each focused frame passes
 * the typed result through SetText, which stays silent when nothing has changed.
 */
#include "engine/ui/controls/input_field.h"

#include "engine/ui/input/input.h"
#include "engine/ui/input/pointer_router.h"
#include "engine/ui/text/text.h"
#include "engine/ui/text/utf8.h"

namespace Engine {

void InputField::SetText(std::string value) {
    if (text == value) return;
    text = std::move(value);
    ShowText();
    ValueChanged.Raise(text);
}

void InputField::OnActivated() {
    Selectable::OnActivated();
    SetFocused(false);
}

void InputField::OnFrame() {
    if (!isFocused) return;
    const bool isPressedElsewhere = Input::PointerWentDown() && ReceiverAt(Input::PointerPosition()) != GetObject();
    if (isPressedElsewhere || Input::KeyWentDown(KeyCode::Return) || Input::KeyWentDown(KeyCode::Escape)) {
        SetFocused(false);
    }
    // Runs also in the frame that ends the focus, so what was typed in that frame is kept.
    ApplyTyping();
}

void InputField::SetFocused(bool value) {
    isFocused = value;
    ShowText();
}

void InputField::ApplyTyping() {
    // Works on code points, so Backspace removes a whole "é" and not one of its two bytes. The
    // limit counts code points too; it stops additions but does not shorten a text that is already
    // longer.
    std::u32string codes = DecodeUtf8(text);
    if (Input::KeyWentDown(KeyCode::Backspace) && !codes.empty()) codes.pop_back();
    for (const char32_t code : DecodeUtf8(Input::TypedText())) {
        const bool isAllowed = digitsOnly ? code >= U'0' && code <= U'9' : code >= U' ';
        if (isAllowed && (characterLimit <= 0 || std::ssize(codes) < characterLimit)) codes += code;
    }
    SetText(EncodeUtf8(codes));
}

void InputField::ShowText() {
    if (label) label->SetText(isFocused ? text + "|" : text);
    if (placeholder) placeholder->SetEnabled(text.empty() && !isFocused);
}

}  // namespace Engine
