#pragma once

#include "framework/startup/init_queue_service_attribute.h"

/// Shows that services start by their order numbers (C, B, A), in whatever order they were queued.
/// The queue's own class takes the name that this namespace would otherwise share with it.
namespace Modules::General::InitializationQueueSample {

class IServiceA {
public:
    virtual ~IServiceA() = default;

    virtual void Test() = 0;
};

class IServiceB {
public:
    virtual ~IServiceB() = default;

    virtual void Test() = 0;
};

class IServiceC {
public:
    virtual ~IServiceC() = default;

    virtual std::string ObjectName() const = 0;
};

class ServiceA : public Object, public IServiceA, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {10, Ioc::TypeOf<IServiceA>()}; }

    ServiceA();
    void InitializeService(Ioc::IServiceContainer&, Callback<> onComplete, ErrorCallback) override;
    void Test() override;
};

/// Can be queued in the place of `ServiceA`.
class ServiceAMock : public Object, public IServiceA, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return ServiceA::InitQueueService(); }

    void InitializeService(Ioc::IServiceContainer&, Callback<> onComplete, ErrorCallback) override { onComplete(); }
    void Test() override;
};

class ServiceB : public Object, public IServiceB, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {1, Ioc::TypeOf<IServiceB>()}; }

    ServiceB();
    void InitializeService(Ioc::IServiceContainer&, Callback<> onComplete, ErrorCallback) override;
    void Test() override;
};

/// A service that is made from a template.
class ServiceC : public Component, public IServiceC, public IInitializableService {
public:
    static InitQueueServiceAttribute InitQueueService() { return {-1, Ioc::TypeOf<IServiceC>()}; }

    std::string ObjectName() const override { return Name(); }
    void InitializeService(Ioc::IServiceContainer&, Callback<> onComplete, ErrorCallback) override;

    AUTHORED_FIELDS(ServiceC, Component);
};

/// Queues the three services, and tests them once they have started.
class TestInitializationQueue : public Component {
private:
    void OnCreated() override;
    void OnInitComplete();
    void OnInitError(Ref<Object> service, InitializationStatus status);

    Ref<SceneObject> serviceCTemplate;

    AUTHORED_FIELDS(TestInitializationQueue, Component, serviceCTemplate);
};

}  // namespace Modules::General::InitializationQueueSample
