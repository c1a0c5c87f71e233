/*
 * Adapts the attribution service to the shared analytics contract. Events given to an instance go
 * on to a static function, so code that holds no instance can send them the same way. The settings
 * and the device id are kept as state for the implementation, while consent and user properties
 * are accepted and have no effect here.
 */
#pragma once

#include "analytics/providers/provider_settings.h"
#include "framework/contracts/analytics.h"

namespace Modules::Analytics {

/// The attribution service as a provider. It is ready when `Initialize` returns.
class AppsFlyerAnalyticsServiceImplementor : public Object, public General::IAnalyticsService {
public:
    static constexpr bool IsDebug = false;

    static void SendStaticEvent(const std::string& name, const General::EventParameters& parameters = {});

    explicit AppsFlyerAnalyticsServiceImplementor(std::shared_ptr<ZoAppsFlyerSettings> settings)
        : appsFlyerSettings(std::move(settings)) {}

    bool IsAsyncInitializationEnabled() const override { return false; }
    bool IsAsyncWorkAvailable() const override { return false; }

    void PreInitialize() override {}
    void SetUserConsent(bool) override {}
    // Only stores the id; this call passes nothing on by itself.
    void SetDeviceId(const std::string& id) override { deviceId = id; }
    void Initialize() override;
    void SendEvent(const std::string& name, const General::EventParameters& parameters = {}) override {
        SendStaticEvent(name, parameters);
    }
    void SetUserProperty(const std::string&, const std::string&) override {}

private:
    std::shared_ptr<ZoAppsFlyerSettings> appsFlyerSettings;
    std::string deviceId;
};

}  // namespace Modules::Analytics
