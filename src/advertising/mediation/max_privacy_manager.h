#pragma once

#include "advertising/vocabulary.h"
#include "framework/contracts/privacy.h"

namespace Modules::Advertising {

/// The SDK wrappers that the mediation settings may name as receivers of the consent. Lives in a slot.
struct ConsentReceivers {
    OrderedMap<std::string, Callback<bool>> byName;
};

/// The step of the start-up that waits for the player's consent, and then for the mediation SDK.
class MaxPrivacyManager : public Behaviour, public General::IPrivacyManager, public General::IInitializableService {
public:
    static General::InitQueueServiceAttribute InitQueueService() { return {-900, Ioc::TypeOf<IPrivacyManager>()}; }

    void InitializeService(Ioc::IServiceContainer& container, Callback<> onComplete, ErrorCallback onError) override;
    /// Passes over a name that is no receiver.
    void SetUserConsent(bool consent);

    bool WasPersonalDataDeleted() const override { return wasPersonalDataDeleted; }
    void SetWasPersonalDataDeleted(bool value) override { wasPersonalDataDeleted = value; }

private:
    Task Start(Callback<> onComplete, ErrorCallback onError);
    void OnConsentConfirmed();
    void OnMediationStarted(const Callback<>& onComplete);

    bool wasPersonalDataDeleted = false;
    bool isConsentConfirmed = false;

    AUTHORED_FIELDS(MaxPrivacyManager, Behaviour);
};

/// In a debug build, lets a key open the mediation SDK's debugger.
class MaxDebuggerService : public Object, public General::IInitializableService {
public:
    static General::InitQueueServiceAttribute InitQueueService() { return {0}; }

    void InitializeService(Ioc::IServiceContainer& container, Callback<> onComplete, ErrorCallback onError) override;
};

/// Watches the M key, which stands in for four fingers on the screen.
class MaxDebuggerEnabler : public Behaviour {
private:
    void OnFrame() override;
};

}  // namespace Modules::Advertising
