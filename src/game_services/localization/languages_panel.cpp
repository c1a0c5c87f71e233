/*
 * Fills the dropdown with the locales on each activation, and selects the locale of the entry the
 * player picks. Entries are added in locale order, so an entry's index is also its locale's index.
 */
#include "game_services/localization/languages_panel.h"

#include "engine/ui/localization/localization.h"

namespace Kestro::Services {

void LanguagesPanel::OnActivated() {
    int selected = _defaultLanguageIndex;
    dropdown->ClearOptions();
    for (const Locale& locale : Texts().Locales()) {
        if (locale.code == Texts().SelectedCode()) selected = static_cast<int>(dropdown->Options().size());
        dropdown->AddOption(locale.name);
    }
    // Set before the listener is added, so that showing the current language does not select it
    // again.
    dropdown->SetValue(selected);
    dropdown->ValueChanged.Add(this, &LanguagesPanel::OnValueChanged);
    dropdown->RefreshShownValue();
}

void LanguagesPanel::OnDeactivated() {
    if (dropdown) dropdown->ValueChanged.RemoveAll(this);
}

void LanguagesPanel::OnValueChanged(int index) {
    Texts().Select(Texts().Locales().at(static_cast<std::size_t>(index)).code);
}

}  // namespace Kestro::Services
