/*
 * Ties a dropdown to the selected language for as long as the panel is active.
 */
#pragma once

#include "engine/engine.h"
#include "engine/ui/controls/dropdown.h"

namespace Kestro::Services {

/// Lets the player choose the language.
class LanguagesPanel : public Component {
public:
    void OnValueChanged(int index);

private:
    void OnActivated() override;
    void OnDeactivated() override;

    Ref<Dropdown> dropdown;
    // The entry shown when no locale has the selected code; it counts from 0.
    int _defaultLanguageIndex = 1;

    AUTHORED_FIELDS(LanguagesPanel, Component, dropdown, _defaultLanguageIndex);
};

}  // namespace Kestro::Services
