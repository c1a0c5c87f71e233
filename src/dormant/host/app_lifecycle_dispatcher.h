#pragma once

#include "dormant/errors.h"
#include "framework/ioc/service_ref.h"

namespace Modules::Arbel {

/// Any integer is a layer; higher ones start earlier and stop later.
enum class AppHostLayer { Application = 0, Default = 0, PreApplication = 10, PostInternal = 90, Internal = 100 };

class IAppLifecycleHandler {
public:
    virtual ~IAppLifecycleHandler() = default;

    virtual void OnAppLaunch() = 0;
    virtual void OnAppResume() = 0;
    virtual void OnAppPause() = 0;
    virtual void OnAppQuit() = 0;
};

/// Keeps a handler alive that is given as a `shared_ptr`. One that has been destroyed is passed over.
using LifecycleHandlerRef = Ioc::ServiceRef<IAppLifecycleHandler>;

struct AppLifecycleHandlerDescriptor {
    LifecycleHandlerRef Handler;
    int Layer = 0;
    int Order = 0;
};
using IAppLifecycleHandlerDescriptor = std::shared_ptr<const AppLifecycleHandlerDescriptor>;

/// Highest layer first, and within a layer the lowest order.
struct AppLifecycleHandlerDescriptorComparer {
    static int Compare(const AppLifecycleHandlerDescriptor& x, const AppLifecycleHandlerDescriptor& y);
};

class IAppLifecycleDispatcher {
public:
    using Descriptor = IAppLifecycleHandlerDescriptor;

    virtual ~IAppLifecycleDispatcher() = default;

    virtual int Count() const = 0;
    virtual void Add(const Descriptor& descriptor) = 0;
    virtual void Remove(const Descriptor& descriptor) = 0;
    virtual void Remove(const IAppLifecycleHandler& handler) = 0;
    virtual bool Contains(const Descriptor& descriptor) const = 0;
    virtual bool Contains(const IAppLifecycleHandler& handler) const = 0;
    virtual bool TryGetDescriptor(const IAppLifecycleHandler& handler, Descriptor& descriptor) const = 0;
};

namespace AppLifecycleDispatcherExtensions {

IAppLifecycleHandlerDescriptor Add(IAppLifecycleDispatcher& dispatcher, LifecycleHandlerRef handler, int order = 0);
IAppLifecycleHandlerDescriptor Add(IAppLifecycleDispatcher& dispatcher, LifecycleHandlerRef handler, AppHostLayer layer,
                                   int order = 0);

}  // namespace AppLifecycleDispatcherExtensions

/// The lifecycle handlers in their order. Changes made during a pass wait for its end.
class AppLifecycleDispatcher : public IAppLifecycleDispatcher {
public:
    using Action = std::function<void(IAppLifecycleHandler&)>;

    int Count() const override { return static_cast<int>(descriptors.size()); }
    void Add(const Descriptor& descriptor) override;
    void Remove(const Descriptor& descriptor) override;
    void Remove(const IAppLifecycleHandler& handler) override;
    bool Contains(const Descriptor& descriptor) const override;
    bool Contains(const IAppLifecycleHandler& handler) const override;
    bool TryGetDescriptor(const IAppLifecycleHandler& handler, Descriptor& descriptor) const override;

    void BeginEnumerate();
    void EndEnumerate();

    /// An action that throws ends the pass, and changes then wait for the end of the next one.
    void EnumerateForward(const Action& action) { Enumerate(action, false); }
    void EnumerateBackward(const Action& action) { Enumerate(action, true); }
    void EnumerateBackwardSafely(const Action& action, ErrorList& errors);

private:
    void Enumerate(const Action& action, bool isBackward);
    void AddDescriptor(const Descriptor& descriptor);
    void RemoveDescriptor(const Descriptor& descriptor);
    void SortIfRequired(bool forced = false);
    void ApplyDefferedChanges();

    std::vector<Descriptor> descriptors;
    std::vector<Descriptor> descriptorsToAdd;
    std::vector<Descriptor> descriptorsToRemove;
    bool isSorted = true;
    bool isInProgress = false;
};

}  // namespace Modules::Arbel
