/*
 * Stores two separate marks, one for a game that was rated and one for a prompt that was shown,
 * and opens the store page that fits the Android target.
 */
#include "ui/screens/rate_us_service.h"

#include "framework/build/platform_info.h"
#include "framework/persistence/custom_player_prefs.h"
#include "platform/phone.h"

namespace Modules::UiKit {

using General::CustomPlayerPrefs;

namespace {

// These name values saved on the device: after a rename the earlier marks would no longer be
// found.
constexpr const char* ratedKey = "was_game_rated";
constexpr const char* shownKey = "was_rate_us_shown";

// Throws for any target other than the two handled here.
std::string StorePage(Arbel::AndroidTarget store) {
    if (store == Arbel::AndroidTarget::GooglePlay) return RateUsSettings::Instance()->urlAndroid;
    if (store == Arbel::AndroidTarget::Amazon) return RateUsSettings::Instance()->urlAmazon;
    throw NotSupportedError("Rating is not implemented for this store");
}

}  // namespace

bool RateUsSettings::WasGameRated() const {
    return CustomPlayerPrefs::GetBool(ratedKey);
}

void RateUsSettings::SetWasGameRated(bool value) {
    CustomPlayerPrefs::SetBool(ratedKey, value);
}

bool RateUsSettings::WasGameRateShown() const {
    return CustomPlayerPrefs::GetBool(shownKey);
}

void RateUsSettings::SetWasGameRateShown(bool value) {
    CustomPlayerPrefs::SetBool(shownKey, value);
}

void RateUsService::RateApp() {
    // The page is looked up first, so an unsupported store throws before anything is opened or
    // marked as rated.
    Platform::Phone::Get().OpenUrl(StorePage(Arbel::PlatformInfo::GetAndroidTarget()));
    SetRated();
}

}  // namespace Modules::UiKit
