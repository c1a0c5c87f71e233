/*
 * Adds the advertising types to the registry that the caller passes in, in one function that names
 * them by group. The groups are for the reader: each call goes to the same registry.
 */
#include "advertising/register_types.h"

#include "advertising/buttons/ads_button_internet_checker.h"
#include "advertising/buttons/custom_reward_video_buttons.h"
#include "advertising/buttons/no_thanks_reward_video_button.h"
#include "advertising/consent/gdpr_window_controller.h"
#include "advertising/consent/user_consent_localization.h"
#include "advertising/consent/user_consent_settings.h"
#include "advertising/game/advertising_data.h"
#include "advertising/game/popup_advertising_choice.h"
#include "advertising/game/rewarded_video_data.h"
#include "advertising/game/settings_presenters.h"
#include "advertising/mediation/max_privacy_manager.h"
#include "advertising/mediation/mediation_settings.h"
#include "advertising/simulated/advertising_editor_canvas.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/text.h"
#include "platform/ads/in_game_ad_sdk.h"
#include "platform/ads/test_ad_card.h"

namespace Modules::Advertising {

// The types are template arguments, so a type added here also needs its header included above.
void RegisterAdvertisingTypes(TypeRegistry& types) {
    types.Add<AdvertisingData, RewardedVideoData, PopupAdvertisingChoice>();
    types.Add<InterstitialOnOpenSettingsPresenter, InterstitialOnCloseSettingsPresenter>();
    types.Add<CustomCompositeRewardVideoButton, CustomRewardVideoButton, CustomRewardedVideoAdvertisingButton>();
    types.Add<NoThanksButton, NoThanksRewardVideoButton, AdsButtonInternetChecker>();
    // The two settings singletons and the privacy manager each declare `AUTHORED_FIELDS`.
    // `MaxDebuggerEnabler` is not in the list; its service adds it to a scene object in code.
    types.Add<ZoMaxSettings, AmazonSettings, MaxPrivacyManager>();
    types.Add<UserConsentSettings, UserConsentLocalization, GDPRWindowController, HindiBlockController>();
    types.Add<ConsentTextSettings, iOSBridge, iOSBridgeListener>();
    types.Add<AdvertisingEditorSettings, AdvertisingEditorCanvas, BannerView>();
    // These two belong to the `Platform` namespace, hence the qualified names, but they are
    // registered along with the advertising types.
    types.Add<Platform::TestAdCard, Platform::InGameAdPlacement>();
}

}  // namespace Modules::Advertising
