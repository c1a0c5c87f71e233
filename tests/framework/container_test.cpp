/*
 * Checks the service container, which builds objects from registered types, and the two event
 * buses, EventDispatcher and EventAggregator. Small sample types declare their constructor
 * arguments in a Constructors alias, from which the container works out what to resolve first.
 * Disposed parts write their names into one list, so tests can compare who was disposed and in
 * which order.
 */
#include "framework/events/event_dispatcher.h"
#include "framework/ioc/fluent_descriptors.h"
#include "framework/ioc/service_container.h"
#include "support/engine_test.h"

namespace Sample {

using namespace Modules::Arbel;
using namespace Modules::Arbel::Ioc;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Reached through Slot by the parts. Tests compare the whole list, so it has to be empty when one
// starts.
struct Disposals {
    std::vector<std::string> names;
};

struct IPart : IDisposable {
    // typeid of the object gives the derived type, so this one method notes Nut or Bolt.
    void Dispose() override { Slot<Disposals>().names.push_back(TypeName(typeid(*this))); }
};
struct ITool {
    virtual ~ITool() = default;
};
struct Nut : Object, IPart {};
struct Bolt : Object, IPart {};
struct Wrench : Object, ITool {};

// One C++ constructor serves both declared argument lists, because the tool may be left out.
struct Kit : Object {
    using Constructors = Inject<Args<ServiceList<IPart>>, Args<ServiceList<IPart>, ITool>>;
    explicit Kit(ServiceList<IPart> parts, Ref<ITool> tool = nullptr) : parts(parts), tool(tool) {}
    ServiceList<IPart> parts;
    Ref<ITool> tool;
};

// Two lists of equal length leave no longest one to prefer once both services exist.
struct Torn : Object {
    using Constructors = Inject<Args<IPart>, Args<ITool>>;
    explicit Torn(const RefBase&) {}
};

// Needs a part, while Egg is a part that needs a tool. With both registered, neither can be built
// first.
struct Hen : Object, ITool {
    using Constructors = Inject<Args<IPart>>;
    explicit Hen(Ref<IPart>) {}
};
struct Egg : Object, IPart {
    using Constructors = Inject<Args<ITool>>;
    explicit Egg(Ref<ITool>) {}
};

struct ContainerTest : EngineTest {
    ServiceContainer container;
};

TEST_F(ContainerTest, LifetimesDecideWhoSharesAndDisposalRunsBackwards) {
    container.AddSingletonService<Nut, IPart>();
    container.AddScopedService<Bolt, IPart>();
    container.AddTransientService<Wrench, ITool>();
    const auto scope = container.CreateScope();
    const ServiceList<IPart> atRoot = container.GetRequiredServices<IPart>();
    const ServiceList<IPart> inScope = scope->GetRequiredServices<IPart>();

    EXPECT_EQ(container.Count(), 6);
    // Lists keep the order of registration. The singleton at 0 is the same object in both places,
    // and the scoped Bolt at 1 differs. Asking for a single IPart gives the one registered last.
    EXPECT_EQ(atRoot[0].Id(), inScope[0].Id());
    EXPECT_NE(atRoot[1].Id(), inScope[1].Id());
    EXPECT_EQ(scope->GetService<IPart>().Id(), inScope[1].Id());
    EXPECT_NE(container.GetService<ITool>().Id(), container.GetService<ITool>().Id());

    container.Dispose();
    // Two Bolts were made but one is noted, so disposing the root does not dispose both. The scope
    // can no longer resolve anything all the same.
    EXPECT_THAT(Slot<Disposals>().names, ElementsAre("Bolt", "Nut"));
    EXPECT_THROW(scope->GetService<IPart>(), DisposedError);
}

TEST_F(ContainerTest, ARefusedOrRemovedRegistrationLeavesNoTrace) {
    auto wrench = CreateService<Wrench>(container).BindTo<ITool>(ServiceBindingOptions::Exclusive);
    wrench.Apply();
    // IPart is bound before ITool is refused, so the check after this proves that a failed Apply
    // takes back the part that would have worked.
    EXPECT_THAT([&] { CreateService<Nut>(container).BindTo<IPart>().BindTo<ITool>().Apply(); },
                ThrowsMessage<InvalidOperationError>(HasSubstr("marked as exclusive")));
    EXPECT_FALSE(container.GetServices<IPart>());
    // Wrench is no IPart, which shows when it is registered, not when it is resolved.
    EXPECT_THROW((container.AddSingletonService<Wrench, IPart>()), InvalidOperationError);

    // An equal description is not enough: removal needs the very one that was applied.
    EXPECT_FALSE(container.RemoveService(CreateService<Wrench>(container).BindTo<ITool>()));
    EXPECT_TRUE(container.RemoveService(wrench));
    EXPECT_THAT([&] { container.GetRequiredService<ITool>(); },
                ThrowsMessage<InvalidOperationError>("There is no service of type 'Sample.ITool'."));
    // Succeeds because the exclusive mark has gone with the wrench. Hen's missing part does not
    // matter until Hen is resolved.
    container.AddSingletonService<Hen, ITool>();
}

TEST_F(ContainerTest, TheLongestUsableConstructorIsChosen) {
    container.AddTransientService<Kit, Kit>();
    container.AddTransientService<Torn, Torn>();
    // Without any IPart even the shorter constructor cannot be used, as a list of services needs
    // at least one entry.
    EXPECT_THAT([&] { container.GetService<Kit>(); }, ThrowsMessage<Error>(HasSubstr("No constructor for type")));

    container.AddSingletonService<Nut, IPart>(std::make_shared<Nut>());
    container.AddSingletonService<Wrench, ITool>(
        ServiceFactory(this, [](IServiceProvider&) { return std::make_shared<Wrench>(); }));
    const ServiceRef<Kit> kit = container.GetService<Kit>();
    EXPECT_EQ(kit->parts.size(), 1u);
    EXPECT_TRUE(kit->tool);
    EXPECT_THAT([&] { container.GetService<Torn>(); }, ThrowsMessage<Error>(HasSubstr("ambiguous")));
}

TEST_F(ContainerTest, ACycleIsReportedWithItsPath) {
    container.AddSingletonService<Hen, ITool>();
    container.AddSingletonService<Egg, IPart>();
    // The path names the implementing types, not the interfaces that were asked for.
    EXPECT_THAT([&] { container.GetService<ITool>(); },
                ThrowsMessage<InvalidOperationError>("A circular dependency was detected for the service of type "
                                                     "'Sample.Hen'.\nSample.Hen ->\nSample.Egg ->\nSample.Hen"));
}

TEST_F(ContainerTest, AComponentServiceIsMadeFromItsTemplateAndNeverDangles) {
    Types().Add<Behaviour>();
    Assets().AddText("Thing.json", R"({"Behaviour": {}})");
    CreateEngineService<Behaviour>(container).SetPathToResource("Thing").BindTo<Behaviour>().AsSingleton();
    const Ref<Behaviour> thing = container.GetService<Behaviour>();
    EXPECT_TRUE(thing->IsActiveAndEnabled());

    DestroyImmediate(thing->GetObject());
    RunFrames();
    // The singleton is not made again after its object was destroyed; the container gives an empty
    // reference.
    EXPECT_FALSE(container.GetService<Behaviour>());
}

TEST_F(ContainerTest, ASetOfDisposablesEndsOnceInTheOrderAdded) {
    // An empty item is accepted and passed over.
    CompositeDisposable set(std::vector<CompositeDisposable::Item>{std::make_shared<Bolt>(), nullptr});
    set.Add(std::make_shared<Nut>());
    CompositeDisposable cleared;
    cleared.Add(std::make_shared<Bolt>());
    // Clear drops its Bolt without disposing it, or the list below would hold a second one.
    cleared.Clear();
    cleared.Dispose();
    set.Dispose();
    // Disposing again does nothing. The set goes in the order added, whereas the container above
    // goes backwards.
    set.Dispose();

    EXPECT_THAT(Slot<Disposals>().names, ElementsAre("Bolt", "Nut"));
    EXPECT_THROW(set.Add(std::make_shared<Nut>()), DisposedError);
}

struct Ping : IEvent {};
// EventAggregator also hands this to subscribers of Ping, but EventDispatcher does not.
struct LoudPing : Ping {
    using BaseEvent = Ping;
};

// Hands out the task of one source, so a publication stays open until the test sets the result.
// Later events then get a finished task.
struct Listener : Object, IEventSubscriber<Ping> {
    Task OnHandleEventAsync(const Ping&) override {
        ++heard;
        return done.GetTask();
    }
    int heard = 0;
    TaskSource<> done;
};

TEST_F(ContainerTest, TheBusDeliversByPublishedTypeOnASnapshot) {
    int heard = 0;
    SubscriptionToken second;
    // Captures the token by reference because it is filled in on the next line. Had LoudPing
    // reached this handler, the second one would be gone before the first Ping.
    EventDispatcher::Subscribe<Ping>({this, [&](const Ping&) { EventDispatcher::Unsubscribe(second); }});
    second = EventDispatcher::Subscribe<Ping>({this, [&](const Ping&) { ++heard; }});
    EventDispatcher::Dispatch(LoudPing());
    EXPECT_EQ(heard, 0);
    EventDispatcher::Dispatch(Ping());
    EventDispatcher::Dispatch(Ping());
    // The first Ping still reaches the second handler, although it is unsubscribed during that
    // delivery. The next Ping does not, so the count stays at 1.
    EXPECT_EQ(heard, 1);
}

TEST_F(ContainerTest, APublicationWaitsForItsSubscribersAndAScopeDropsItsOwn) {
    EventAggregator bus;
    Listener typed;
    Listener plain;
    const auto scope = bus.CreateScope();
    scope->AddSubscriber<Ping>(&typed);
    // Adding the same subscriber twice counts once, which is why typed ends with a single event.
    scope->AddSubscriber<Ping>(&typed);
    bus.AddSubscriber(Ref<Object>(&plain));

    const Task publication = bus.PublishEventAsync(Ping());
    typed.done.SetResult();
    EXPECT_FALSE(publication.IsCompleted());
    plain.done.SetResult();
    EXPECT_TRUE(publication.IsCompleted());

    scope->Dispose();
    EXPECT_EQ(bus.SubscribersCount(), 1);
    // Completes at once because plain's source already has its result. Typed went with the scope,
    // so plain alone hears this event, its second.
    EXPECT_TRUE(bus.PublishEventAsync(LoudPing()).IsCompleted());
    EXPECT_EQ(std::pair(typed.heard, plain.heard), std::pair(1, 2));
}

}  // namespace Sample
