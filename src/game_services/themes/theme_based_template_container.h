#pragma once

#include "game_services/themes/theme_type.h"

namespace Kestro::Services {

/// Picks a template by theme.
class ThemeBasedTemplateContainer : public Component {
public:
    struct ThemeObjects {
        ThemeType themeType = ThemeType::None;
        Ref<SceneObject> objectTemplate;

        AUTHORED_RECORD(ThemeObjects, themeType, objectTemplate);
    };

    /// Nothing for a theme that has no entry.
    Ref<SceneObject> GetObjectByThemeType(ThemeType themeType) const {
        const auto entry = std::ranges::find(themeObjects, themeType, &ThemeObjects::themeType);
        return entry == themeObjects.end() ? nullptr : entry->objectTemplate;
    }

private:
    std::vector<ThemeObjects> themeObjects;

    AUTHORED_FIELDS(ThemeBasedTemplateContainer, Component, themeObjects);
};

}  // namespace Kestro::Services
