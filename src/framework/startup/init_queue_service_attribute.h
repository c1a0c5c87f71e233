#pragma once

#include "framework/ioc/service_provider.h"

namespace Modules::General {

namespace Ioc = Arbel::Ioc;

/// When a queued service starts, and what it is bound to. A class declares, or inherits,
/// `static InitQueueServiceAttribute InitQueueService() { return {-250, Ioc::TypeOf<IScheduler>()}; }`.
struct InitQueueServiceAttribute {
    InitQueueServiceAttribute(int order, Ioc::TypeKey bindTo = {}, std::vector<Ioc::TypeKey> dependencies = {})
        : Order(order), BindTo(bindTo), Dependencies(std::move(dependencies)) {
        std::erase(Dependencies, Ioc::TypeKey());
    }

    int Order;                               ///< Lower starts earlier.
    Ioc::TypeKey BindTo;                     ///< Empty for a service that is never registered.
    std::vector<Ioc::TypeKey> Dependencies;  ///< For the reader: the queue goes by `Order` alone.
};

enum class InitializationStatus { None = 0, Success = 1, Failed = 2, Warning = 3 };
ENUM_NAMES(InitializationStatus, None, Success, Failed, Warning);

/// A queued service that has to be waited for. It calls one of the two callbacks, at once or later.
class IInitializableService {
public:
    using ErrorCallback = Callback<Ref<IInitializableService>, InitializationStatus>;

    virtual ~IInitializableService() = default;
    virtual void InitializeService(Ioc::IServiceContainer& container, Callback<> onCompleteCallback,
                                   ErrorCallback onErrorCallback) = 0;
};

}  // namespace Modules::General
