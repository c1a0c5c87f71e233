/*
 * Declares the statistics service that the start-up queue creates and binds to its contract. Since
 * its state lives in the preference store, it has nothing to load and does not take part in
 * asynchronous initialization.
 */
#pragma once

#include "framework/contracts/device_services.h"

namespace Modules::General {

/// Reads and writes its values in the preference store, and holds no copy.
class StatisticsManager : public Object, public IStatisticsManager {
public:
    // Lower orders start first, so -10 comes after the popup service at -300 and before the
    // availability check at 3. The binding is what lets `Services::StatisticsManager()` find it.
    static InitQueueServiceAttribute InitQueueService() { return {-10, Ioc::TypeOf<IStatisticsManager>()}; }

    bool IsVibrationEnabled() const override;
    void SetIsVibrationEnabled(bool value) override;
    bool IsMusicEnabled() const override;
    void SetIsMusicEnabled(bool value) override;
    bool IsSoundEnabled() const override;
    void SetIsSoundEnabled(bool value) override;
    int CurrentLevelNumber() const override;
    void SetCurrentLevelNumber(int value) override;
    int CurrentKeysCount() const override;
    void SetCurrentKeysCount(int value) override;
    int CurrentStarsCount() const override;
    void SetCurrentStarsCount(int value) override;
    int SoftCurrency() const override;
    void SetSoftCurrency(int value) override;
    std::string CountryCode() const override;
    void SetCountryCode(const std::string& value) override;
    bool IsLocatedInChina() const override { return CountryCode() == "ch"; }
};

}  // namespace Modules::General
