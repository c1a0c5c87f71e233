/*
 * Adds the screen, popup and rate-prompt classes to the type registry that the caller passes in,
 * the shared bases as well as the game's own classes from Kestro::Gui.
 */
#include "ui/register_types.h"

#include "engine/render/texture.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/screens/ingame_screen_base.h"
#include "ui/screens/loader_screen.h"
#include "ui/screens/main_menu_screen.h"
#include "ui/screens/notice_popups.h"
#include "ui/screens/popup_base.h"
#include "ui/screens/rate_us_popup.h"
#include "ui/screens/rate_us_service.h"
#include "ui/screens/settings_popup.h"

namespace Modules::UiKit {

// Keeps no state of its own: what it adds lives in the given registry alone.
void RegisterUiScreenTypes(TypeRegistry& types) {
    types.Add<LoaderScreen, MainScreenBase, MainMenuScreen, MainMenuKeys, IngameScreenBase>();
    types.Add<RateUsPopup, RateUsSettings, RateUsService, RateUsLightPopupBase>();
    types.Add<SettingsPopupBase, UiPopupMessage, NoInternetPopupBase>();
    types.Add<Kestro::Gui::SettingsPopup, Kestro::Gui::NoInternetPopup, Kestro::Gui::PopupBase>();
}

}  // namespace Modules::UiKit
