/*
 * The constructor picks real wrappers or dummies by the store target alone, while IsGpgsAvailable
 * also wants settings that exist and are switched on.
 */
#include "dormant/social/gpgs_manager.h"

#include "framework/build/platform_info.h"

namespace Modules::General::GooglePlayGameServices {
namespace {

bool IsGooglePlay() {
    return Arbel::PlatformInfo::GetAndroidTarget() == Arbel::AndroidTarget::GooglePlay;
}

}  // namespace

bool GpgsManager::IsGpgsAvailable() {
    return IsGooglePlay() && ZoGPGSSettings::DoesInstanceExist() && ZoGPGSSettings::Instance()->isGpgsEnabled;
}

GpgsManager::GpgsManager() {
    if (!IsGooglePlay()) {
        localUserGpgs = std::make_shared<LocalUserGpgsDummy>();
        socialGpgs = std::make_shared<SocialGpgsDummy>();
        savedGamesGpgs = std::make_shared<SavedGamesGpgsDummy>();
        return;
    }
    // Null when there are no settings; SocialGpgs then keeps its initial web client ID.
    const std::shared_ptr<ZoGPGSSettings> settings =
        ZoGPGSSettings::DoesInstanceExist() ? ZoGPGSSettings::Instance() : nullptr;
    // The order is fixed: the social wrapper takes the local user, and the saved games take the
    // social wrapper.
    localUserGpgs = std::make_shared<GooglePlayGameServices::LocalUserGpgs>();
    socialGpgs = std::make_shared<GooglePlayGameServices::SocialGpgs>(localUserGpgs, settings);
    savedGamesGpgs = std::make_shared<GooglePlayGameServices::SavedGamesGpgs>(socialGpgs);
}

}  // namespace Modules::General::GooglePlayGameServices
