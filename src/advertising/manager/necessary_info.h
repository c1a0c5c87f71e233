#pragma once

#include "advertising/vocabulary.h"

namespace Kestro::Services {
class IPlayerDataService;
}

namespace Modules::General {
class IPrivacyManager;
class IStatisticsManager;
}  // namespace Modules::General

namespace Modules::Advertising {

/// Answers from the privacy manager, and hears of a deletion from when it has first found that.
class PrivacyAwareInfo : public Object, public General::IAdvertisingNecessaryInfo {
public:
    bool IsPersonalDataDeleted() const override;

protected:
    virtual void PrivacyManager_OnPersonalDataDeletingDetect() const { OnPersonalDataDeletingDetect.Raise(); }

private:
    mutable Ref<General::IPrivacyManager> privacyManager;
};

/// The framework's default, which goes by the statistics manager alone.
class AdsNecessaryInfoServiceImplementation : public PrivacyAwareInfo {
public:
    /// -1 without a statistics manager.
    int CurrentPlayerLevel() const override;

private:
    void StatisticsManager_OnCurrentLevelChanged(int) const { OnPlayerLevelUpdate.Raise(CurrentPlayerLevel()); }

    mutable Ref<General::IStatisticsManager> statisticsManager;
};

/// The game's: it hears of a new level from the player's data.
class AdvertisingNecessaryInfoImpl : public PrivacyAwareInfo {
public:
    explicit AdvertisingNecessaryInfoImpl(Ref<Kestro::Services::IPlayerDataService> playerDataService);

    int CurrentPlayerLevel() const override;

private:
    void PlayerDataService_OnCurrentLevelChanged(int oldLevel);
    void PrivacyManager_OnPersonalDataDeletingDetect() const override;

    Ref<Kestro::Services::IPlayerDataService> playerDataService;
};

}  // namespace Modules::Advertising
