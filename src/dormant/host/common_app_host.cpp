/*
 * Runs the host: it attaches itself, creates a scene component that reports frames, background
 * changes and destruction, starts the platform side and the plug-ins, and then announces the
 * launch. Two flags, launched and paused, decide which later signals count. Launch and resume
 * reach the dispatcher's handlers before the host's own events, pause and quit the other way
 * round.
 */
#include "dormant/host/common_app_host.h"

#include "dormant/storage/storage_service.h"
#include "framework/ioc/fluent_descriptors.h"
#include "platform/native/foundation_classes.h"

namespace Modules::Arbel {

CommonAppHost::CommonAppHost(std::shared_ptr<Ioc::IServiceContainer> serviceContainer,
                             std::shared_ptr<Ioc::EventAggregator> eventAggregator,
                             std::shared_ptr<Arbel::AppLifecycleDispatcher> appLifecycleDispatcher,
                             std::shared_ptr<AppHostPluginsHub> plugins)
    : serviceContainer(std::move(serviceContainer)),
      eventAggregator(std::move(eventAggregator)),
      appLifecycleDispatcher(std::move(appLifecycleDispatcher)),
      plugins(std::move(plugins)) {
    // The host owns its container, which therefore only refers to it.
    Ioc::CreateService(ServiceContainer())
        .SetImplementationInstance(Ref<Object>(this))
        .BindTo<IAppHost>()
        .AsSingleton();
}

Storage::IStorageService& CommonAppHost::StorageService() {
    // Resolved on first use, so the storage service may be registered after the host is built.
    if (!storageService) storageService = serviceContainer->GetRequiredService<Storage::IStorageService>();
    return *storageService;
}

Task CommonAppHost::RunAsync() {
    // Keeps the host alive across the awaits, even if the caller holds no pointer to it.
    const std::shared_ptr<CommonAppHost> self = shared_from_this();
    AppHost::AttachAppHost(self);
    appHostBehaviour = SceneObject::Create("ArbelAppHost")->AddComponent<CommonAppHostBehaviour>();
    // Set only after the component exists, which is why its callbacks check for null.
    appHostBehaviour->appHost = self;
    co_await RunAsyncImpl();
    // A layer is configured and run to its end before the next lower one begins.
    for (const auto& chunk : plugins->Chunks()) {
        for (const auto& plugin : chunk->Plugins()) co_await plugin->ConfigureAsync(*this);
        for (const auto& plugin : chunk->Plugins()) co_await plugin->RunAsync(*this);
    }
    ProcessAppLaunch();
}

void CommonAppHost::ProcessAppLaunch() {
    if (std::exchange(isLaunched, true)) return;
    appLifecycleDispatcher->EnumerateForward(&IAppLifecycleHandler::OnAppLaunch);
    OnAppLaunch();
    // The host starts out as paused, so a launch is followed by the first resume.
    ProcessAppResume();
}

void CommonAppHost::ProcessAppResume() {
    if (!isLaunched || !isPaused) return;
    isPaused = false;
    appLifecycleDispatcher->EnumerateForward(&IAppLifecycleHandler::OnAppResume);
    OnAppResume();
}

void CommonAppHost::ProcessAppPause() {
    // Background changes before the launch, and repeated ones, have no effect.
    if (!isLaunched || isPaused) return;
    isPaused = true;
    OnAppPause();
    appLifecycleDispatcher->EnumerateBackward(&IAppLifecycleHandler::OnAppPause);
}

void CommonAppHost::ProcessAppQuit() {
    if (!isLaunched) return;
    ErrorList errors;
    // A running app gets its pause before the quit; one that is already paused goes straight to
    // the quit. Errors are collected so that each later step still takes place.
    Collecting(errors, [this] { ProcessAppPause(); });
    Collecting(errors, [this] { OnAppQuit(); });
    appLifecycleDispatcher->EnumerateBackwardSafely(&IAppLifecycleHandler::OnAppQuit, errors);
    // The state is reset and the host detached before the collected errors are thrown.
    isLaunched = false;
    AppHost::DetachAppHost(this);
    if (!errors.empty()) throw AggregateError(std::move(errors));
}

Task CommonAppHostAndroid::RunAsyncImpl() {
    appHostClass.emplace(Platform::appHostClass).CallStatic("run");
    return {};
}

void CommonAppHostBehaviour::OnCreated() {
    Runtime::Current().BackgroundChanged.Add(this, &CommonAppHostBehaviour::OnBackgroundChanged);
}

void CommonAppHostBehaviour::OnFrame() {
    if (appHost) appHost->ProcessUpdate();
}

void CommonAppHostBehaviour::OnDestroyed() {
    if (appHost) appHost->ProcessAppQuit();
}

void CommonAppHostBehaviour::OnBackgroundChanged(bool isInBackground) {
    if (!appHost) return;
    if (isInBackground) return appHost->ProcessAppPause();
    appHost->ProcessAppResume();
}

}  // namespace Modules::Arbel
