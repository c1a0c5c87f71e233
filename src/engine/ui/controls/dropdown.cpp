/*
 * Shows one of several texts and lets the user pick another from buttons built at each opening. A
 * non-empty `items` marks the list as open, so a click decides by it whether to open or close.
 */
#include "engine/ui/controls/dropdown.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/text/text.h"

namespace Engine {

void Dropdown::SetValue(int index) {
    // Without options the value becomes 0, and the caption is blank.
    const int last = std::max(0, static_cast<int>(options.size()) - 1);
    const int previous = std::exchange(value, std::clamp(index, 0, last));
    RefreshShownValue();
    if (value != previous) ValueChanged.Raise(value);
}

void Dropdown::RefreshShownValue() {
    if (caption) caption->SetText(value >= 0 && value < std::ssize(options) ? options[value] : "");
}

void Dropdown::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) items.empty() ? OpenList() : CloseList();
}

void Dropdown::OnActivated() {
    Selectable::OnActivated();
    CloseList();
    RefreshShownValue();
}

void Dropdown::OpenList() {
    for (int index = 0; index < std::ssize(options); ++index) {
        const Ref<Button> item = Instantiate(itemTemplate, list->GetTransform());
        items.push_back(item->GetObject());
        items.back()->SetActive(true);
        item->GetComponentInChildren<Text>(true)->SetText(options[index]);
        item->Clicked.Add(this, [this, index] {
            // Closing comes first, so that listeners to the change already find the list closed.
            CloseList();
            SetValue(index);
        });
    }
    list->SetActive(!items.empty());
}

void Dropdown::CloseList() {
    // `items` is emptied before the objects go, so the next click opens a new list.
    for (const Ref<SceneObject>& item : std::exchange(items, {})) Destroy(item);
    if (list) list->SetActive(false);
}

}  // namespace Engine
