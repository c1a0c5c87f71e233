/*
 * Enters the widget classes of the UI kit in a type registry, under their own names or under a
 * given one. A single function does it all, so a new widget needs its entry here. The ads
 * controller takes another way and goes to a queue of its own.
 */
#include "ui/register_types.h"

#include "framework/startup/initialization_queue.h"
#include "ui/widgets/ads/rewarded_video_buttons.h"
#include "ui/widgets/ads/ui_ads_controller.h"
#include "ui/widgets/buttons/available_button.h"
#include "ui/widgets/buttons/button_scale_behaviour.h"
#include "ui/widgets/buttons/button_vibration.h"
#include "ui/widgets/buttons/kit_button_scale_behaviour.h"
#include "ui/widgets/dynamic/dynamic_elements_sequence.h"
#include "ui/widgets/dynamic/fade_panel.h"
#include "ui/widgets/dynamic/screen_animations.h"
#include "ui/widgets/helpers/effect_helpers.h"
#include "ui/widgets/money/automatic_money_counter.h"
#include "ui/widgets/money/custom_money_widget.h"
#include "ui/widgets/money/kit_coins_flight_controller.h"
#include "ui/widgets/paging/horizontal_scroll.h"
#include "ui/widgets/progress/progress_bar.h"
#include "ui/widgets/progress/progress_map.h"

namespace Modules::UiKit {

namespace Gui = Kestro::Gui;

void RegisterUiWidgetTypes(TypeRegistry& types) {
    types.Add<UiSoundPlayer, UiSoundSettings, UiSoundStorage>();
    types.Add<SingleRewardedVideoButton, RewardedVideoButton, CompositeRewardedVideoButton,
              RewardedVideoAdvertisingButton>();
    // The prefix matters: these names come from Kestro::Gui, and some of them also exist without
    // it as different classes.
    types.Add<Gui::AvailableButton, Gui::ButtonScaleBehaviour, Gui::ButtonVibration, Gui::ScaleData>();
    types.Add<DynamicElement, DynamicElementsSequence, ScreenAnimations, Gui::FadePanel>();
    types.Add<Gui::AnimationTrigger, AnimationEventsListener, CamDepth, VfxPrewarm, Rotator>();
    types.Add<MoneyWidget, Gui::CustomMoneyWidget>();
    types.Add<Gui::AutomaticMoneyCounter>();
    // The progress map takes three entries: the strip, its marker component and the data asset
    // that feeds it.
    types.Add<HorizontalScroll, PaginationDots, ProgressBar, ProgressMap, ProgressMapItem, ProgressMapDataDelegate>();
    // The game's own classes of these names go without the prefix.
    types.AddAs<AnimationTrigger>("KitAnimationTrigger");
    types.AddAs<ButtonScaleBehaviour>("KitButtonScaleBehaviour");
    types.AddAs<CoinsFlightController>("KitCoinsFlightController");
    // This goes to the initialization queue and not into the registry passed in, so it does not
    // depend on the argument.
    General::QueuedType::Register<UiAdsController>();
}

}  // namespace Modules::UiKit
