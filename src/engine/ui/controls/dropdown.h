#pragma once

#include "engine/core/event.h"
#include "engine/ui/controls/selectable.h"

namespace Engine {

class Button;
class Text;

/// A choice among texts, from a list that a click opens.
class Dropdown : public Selectable, public IPointerClickHandler {
public:
    const std::vector<std::string>& Options() const { return options; }
    void ClearOptions() { options.clear(); }
    void AddOption(std::string option) { options.push_back(std::move(option)); }
    int Value() const { return value; }
    /// Kept within the options.
    void SetValue(int index);
    void RefreshShownValue();

    void OnPointerClick(const PointerEvent&) override;

    Event<int> ValueChanged;

private:
    void OnActivated() override;
    void OpenList();
    void CloseList();

    std::vector<std::string> options;
    int value = 0;
    Ref<Text> caption;
    Ref<SceneObject> list;     ///< Active while open; its layout places the items.
    Ref<Button> itemTemplate;  ///< Has a text on or below it.

    std::vector<Ref<SceneObject>> items;

    AUTHORED_FIELDS(Dropdown, Selectable, options, value, caption, list, itemTemplate);
};

}  // namespace Engine
