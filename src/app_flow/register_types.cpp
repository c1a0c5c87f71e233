/*
 * Adds the app flow's config, screens, widgets and their handlers to the type registry that the
 * caller passes in. It keeps no state of its own and does nothing else. The flow's sequencer
 * states are not among these types.
 */
#include "app_flow/register_types.h"

#include "advertising/buttons/no_thanks_reward_video_button.h"
#include "app_flow/collection/connector_preview_handler.h"
#include "app_flow/collection/custom_gallery_screen.h"
#include "app_flow/collection/pages_handler.h"
#include "app_flow/collection/scroll_rect_handler.h"
#include "app_flow/collection/shop_tabs_handler.h"
#include "app_flow/level_screens/in_game_screen.h"
#include "app_flow/level_screens/labels_handler.h"
#include "app_flow/level_screens/level_result_screen.h"
#include "app_flow/level_screens/segment_result_screen.h"
#include "app_flow/level_screens/segments_progress_bar.h"
#include "app_flow/menu/menu_screen.h"
#include "app_flow/menu/menu_widgets.h"
#include "app_flow/menu/tutorial_announcer.h"
#include "app_flow/menu/ui_announcer_popup.h"
#include "app_flow/meta_actions/meta_actions_data.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "game_services/localization/localization_parameter.h"
#include "level_world/objects/stars_handler.h"
#include "level_world/widgets/masks_handler.h"
#include "ui/widgets/dynamic/dynamic_elements_sequence.h"

namespace Kestro::Gui {

// A type is named here as a template argument, so its header has to be included above; a new one
// needs both the include and an entry in the list.
void RegisterAppFlowTypes(TypeRegistry& types) {
    types.Add<MetaActionsDataConfig>();
    types.Add<InGameScreen, InGameCoinsCounter, InGameKeysCounter, InGameKeyItem, SegmentsProgressBar, GameStageItem>();
    types.Add<SegmentResultScreen, LabelsHandler, LevelResultScreen>();
    types.Add<MenuScreen, MenuDaysWidget, SettingsButton, CharacterUiAnimationRandomizer>();
    types.Add<ShopTabButtonHandler, TutorialAnnouncer>();
    // The gallery's base classes are entries of their own, beside the item that they show.
    types.Add<GalleryItem, GalleryScreenBase, CustomGalleryScreenBase>();
    types.Add<PageDot, PagesHandler, ScrollRectHandler, ConnectorPreviewHandler>();
    types.Add<ShopItemView, ShopItemsGrid, ShopItemsScroll, ShopTabsHandler>();
    types.Add<UiAnnouncerPopup>();
}

}  // namespace Kestro::Gui
