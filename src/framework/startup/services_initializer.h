#pragma once

#include <mutex>

#include "framework/startup/initializable.h"

namespace Modules::General {

/// Answers whether the player has consented, for services that are about to start. Until it is set, the answer is no.
struct UserConsentSource {
    Delegate<bool()> HasUserConsent;
};

/// Starts a group of outside services, and reports one result for them all on the main loop.
class ServicesInitializer : public Object, public virtual IInitializationResultNotifier {
public:
    using Service = Ioc::ServiceRef<IInitializable>;

    /// Returns at once; the result comes through `OnInitialized`. The services are kept alive from here on.
    void Initialize(const std::vector<Service>& services);

protected:
    struct CollectionChange {
        enum class Action { Add = 0, Remove = 1 };

        Action action;
        Ref<IInitializable> service;
    };

    virtual void BeforeInitializationCallback(InitializationStatus) {}
    virtual void AfterInitializationCallback(InitializationStatus) {}
    /// Runs under the lock, on the thread of the service that reported.
    virtual void AvailableServices_OnCollectionChanged(const CollectionChange&) {}

    void InitializeService(const Ref<IInitializable>& service, bool isConsentShouldBeSet);
    Task InitializeServiceAsync(Ref<IInitializable> service, bool isConsentShouldBeSet);
    void Service_OnServiceInitialized(Ref<IInitializable> service, InitializationStatus status);

    std::vector<Ref<IInitializable>> availableServices;
    mutable std::recursive_mutex serviceInitializationLock;

private:
    Task StartInTurn(std::vector<Service> services);
    void Deliver(InitializationStatus status);

    std::vector<Service> heldServices;
    std::vector<Ref<IInitializable>> initializingServices;
    bool isAnyServiceInitializationFailed = false;
    int lastTaskId = 0;
};

}  // namespace Modules::General
