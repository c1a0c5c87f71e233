#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class Text;

/// One line of typed text. A click starts the editing; Return, Escape or a press elsewhere ends it.
class InputField : public Selectable, public IPointerClickHandler {
public:
    const std::string& GetText() const { return text; }
    void SetText(std::string value);

    void OnPointerClick(const PointerEvent&) override { SetFocused(IsInteractable()); }

    Event<const std::string&> ValueChanged;

private:
    void OnActivated() override;
    void OnFrame() override;
    void SetFocused(bool value);
    void ApplyTyping();
    void ShowText();

    std::string text;
    Ref<Text> label;
    Ref<Graphic> placeholder;  ///< Drawn while the field is empty and idle.
    int characterLimit = 0;    ///< 0 for none.
    bool digitsOnly = false;

    bool isFocused = false;

    AUTHORED_FIELDS(InputField, Selectable, text, label, placeholder, characterLimit, digitsOnly);
};

}  // namespace Engine
