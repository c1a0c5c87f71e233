/*
 * Switches the theme on show and drops the data of the old one.
 */
#include "game_services/events/theme_events.h"

#include "game_services/data/data_hub.h"
#include "game_services/themes/themes_data.h"

namespace Kestro::Services {

void ThemeEvents::SetTheme(ThemeType themeType) {
    if (themeType == currentTheme) return;
    DataHub::Instance()->ThemesData()->TryUnloadThemeInfo(currentTheme);
    // Set before the event is raised, so a listener that reads CurrentTheme() already gets the new
    // theme.
    currentTheme = themeType;
    ThemeChanged.Raise(themeType);
}

}  // namespace Kestro::Services
