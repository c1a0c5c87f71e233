#pragma once

#include "framework/startup/init_queue_service_attribute.h"

namespace Modules::General {

/// One outside service of a group that a `ServicesInitializer` starts.
class IInitializable {
public:
    virtual ~IInitializable() = default;

    /// Whether `Initialize` is to run on a worker thread.
    virtual bool IsAsyncInitializationEnabled() const = 0;
    /// On the caller's thread, before a start on a worker thread.
    virtual void PreInitialize() = 0;
    virtual void SetUserConsent(bool isConsentAvailable) = 0;
    /// Leads to `OnServiceInitialized`, during the call or later, on any thread.
    virtual void Initialize() = 0;

    Event<Ref<IInitializable>, InitializationStatus> OnServiceInitialized;
};

/// A virtual base, so that a manager's contract and its `ServicesInitializer` share the one event.
class IInitializationResultNotifier {
public:
    virtual ~IInitializationResultNotifier() = default;

    Event<InitializationStatus> OnInitialized;
};

}  // namespace Modules::General
