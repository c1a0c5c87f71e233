/*
 * Tells the ad rules the player's level and whether personal data was deleted, and passes on
 * changes of both. The privacy manager, and in the default implementation the statistics manager,
 * are looked up at the first question, and the subscription is made at that same moment. Until
 * somebody asks, those changes are therefore not forwarded. The game's implementation instead
 * subscribes to the player's data in its constructor.
 */
#include "advertising/manager/necessary_info.h"

#include "framework/contracts/device_services.h"
#include "framework/contracts/privacy.h"
#include "framework/contracts/sound.h"
#include "framework/events/event_dispatcher.h"
#include "framework/services.h"
#include "game_services/player/player_data_service.h"

namespace Modules::Advertising {

using General::Services;

// The subscription sits behind the null test so that it is made once, not at each call. While
// there is no manager the answer is false, and the next call looks again.
bool PrivacyAwareInfo::IsPersonalDataDeleted() const {
    if (!privacyManager && Services::PrivacyManager()) {
        privacyManager = Services::PrivacyManager();
        Ioc::EventDispatcher::Subscribe<General::PrivacyPersonalDataDeletingDetected>(
            {this, [this](const auto&) { PrivacyManager_OnPersonalDataDeletingDetect(); }});
    }
    return privacyManager && privacyManager->WasPersonalDataDeleted();
}

int AdsNecessaryInfoServiceImplementation::CurrentPlayerLevel() const {
    if (!statisticsManager && Services::StatisticsManager()) {
        statisticsManager = Services::StatisticsManager();
        statisticsManager->OnCurrentLevelChanged.Add(
            this, &AdsNecessaryInfoServiceImplementation::StatisticsManager_OnCurrentLevelChanged);
    }
    return statisticsManager ? statisticsManager->CurrentLevelNumber() : -1;
}

// The service must exist already, as it is used at once.
AdvertisingNecessaryInfoImpl::AdvertisingNecessaryInfoImpl(Ref<Kestro::Services::IPlayerDataService> playerDataService)
    : playerDataService(playerDataService) {
    playerDataService->CurrentLevelChanged.Add(this,
                                               &AdvertisingNecessaryInfoImpl::PlayerDataService_OnCurrentLevelChanged);
    Log::Info("Initialize ads neccessary info");
}

int AdvertisingNecessaryInfoImpl::CurrentPlayerLevel() const {
    return Services::StatisticsManager()->CurrentLevelNumber();
}

// The argument is the old level, so the current one is read from the service.
void AdvertisingNecessaryInfoImpl::PlayerDataService_OnCurrentLevelChanged(int) {
    OnPlayerLevelUpdate.Raise(playerDataService->CurrentLevel());
}

// The base raises its event first, and the sounds stop after that.
void AdvertisingNecessaryInfoImpl::PrivacyManager_OnPersonalDataDeletingDetect() const {
    PrivacyAwareInfo::PrivacyManager_OnPersonalDataDeletingDetect();
    if (const auto soundManager = Services::SoundManager()) soundManager->StopAll();
}

}  // namespace Modules::Advertising
