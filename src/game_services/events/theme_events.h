#pragma once

#include "game_services/events/game_event.h"
#include "game_services/themes/theme_type.h"

namespace Kestro::Services {

/// The theme that is on show.
class ThemeEvents {
public:
    ThemeType CurrentTheme() const { return currentTheme; }
    void SetCurrentTheme(ThemeType value) { currentTheme = value; }
    /// On a change, unloads the old theme's data and tells the listeners.
    void SetTheme(ThemeType themeType);

    GameEvent<ThemeType> ThemeChanged;

private:
    ThemeType currentTheme = ThemeType::None;
};

}  // namespace Kestro::Services
