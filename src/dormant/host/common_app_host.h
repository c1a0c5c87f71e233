#pragma once

#include "dormant/host/app_host.h"
#include "framework/native/shared_event.h"
#include "platform/native/native_classes.h"

namespace Modules::Arbel {

class CommonAppHostBehaviour;

/// Starts its plug-ins layer by layer, then passes the app's launch, pause, resume and end on to its handlers.
class CommonAppHost : public Object, public IAppHost, public std::enable_shared_from_this<CommonAppHost> {
public:
    CommonAppHost(std::shared_ptr<Ioc::IServiceContainer> serviceContainer,
                  std::shared_ptr<Ioc::EventAggregator> eventAggregator,
                  std::shared_ptr<Arbel::AppLifecycleDispatcher> appLifecycleDispatcher,
                  std::shared_ptr<AppHostPluginsHub> plugins);

    Ioc::IServiceContainer& ServiceContainer() override { return *serviceContainer; }
    Ioc::EventAggregator& EventAggregator() override { return *eventAggregator; }
    IAppLifecycleDispatcher& AppLifecycleDispatcher() override { return *appLifecycleDispatcher; }
    Storage::IStorageService& StorageService() override;
    Task RunAsync() override;

    void ProcessAppLaunch();
    void ProcessAppResume();
    void ProcessAppPause();
    /// Reaches every handler, then throws what they threw as one `AggregateError`.
    void ProcessAppQuit();
    void ProcessUpdate() {}

    General::SharedEvent<> AppLaunch;  ///< After the handlers, as is `AppResume`.
    General::SharedEvent<> AppResume;
    General::SharedEvent<> AppPause;  ///< Before the handlers, as is `AppQuit`.
    General::SharedEvent<> AppQuit;

protected:
    /// Lets the platform's side start.
    virtual Task RunAsyncImpl() = 0;
    virtual void OnAppLaunch() { AppLaunch.Raise(); }
    virtual void OnAppResume() { AppResume.Raise(); }
    virtual void OnAppPause() { AppPause.Raise(); }
    virtual void OnAppQuit() { AppQuit.Raise(); }

private:
    std::shared_ptr<Ioc::IServiceContainer> serviceContainer;
    std::shared_ptr<Ioc::EventAggregator> eventAggregator;
    std::shared_ptr<Arbel::AppLifecycleDispatcher> appLifecycleDispatcher;
    std::shared_ptr<AppHostPluginsHub> plugins;
    Ref<Storage::IStorageService> storageService;
    Ref<CommonAppHostBehaviour> appHostBehaviour;
    bool isLaunched = false;
    bool isPaused = true;
};

class CommonAppHostAndroid : public CommonAppHost {
public:
    using CommonAppHost::CommonAppHost;

private:
    Task RunAsyncImpl() override;

    std::optional<Platform::NativeClass> appHostClass;
};

class CommonAppHostDummy : public CommonAppHost {
public:
    using CommonAppHost::CommonAppHost;

private:
    Task RunAsyncImpl() override { return {}; }
};

/// Reports the app's pause, frames and end to a host.
class CommonAppHostBehaviour : public Behaviour {
public:
    std::shared_ptr<CommonAppHost> appHost;

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnDestroyed() override;
    void OnBackgroundChanged(bool isInBackground);
};

}  // namespace Modules::Arbel
