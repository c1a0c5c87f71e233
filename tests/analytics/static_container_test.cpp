/*
 * Checks the registry that holds one behaviour per StaticType and broadcasts each registration to
 * its subscribers. Listener is both a registered behaviour and a subscriber that records the
 * messages it receives, so the same objects serve the replacement test and the broadcast test. The
 * last test counts look-ups through the warning that the registry logs.
 */
#include "analytics/registry/static_container.h"
#include "analytics/hub/analytics_base.h"
#include "analytics/registry/behaviour_base.h"
#include "analytics/registry/static_behaviour.h"
#include "app/register_types.h"
#include "support/engine_test.h"

namespace Ombrik {
namespace {

/// Registers as the file store, and counts what it hears; it may bring in a further listener when it hears.
class Listener : public StaticBehaviour {
public:
    StaticType GetStaticType() const override { return StaticType::Files; }
    void Reaction(Message message, const MessageParameters&) override {
        heard.push_back(message);
        // std::exchange empties recruit before AddSubscriber runs, so the further listener is
        // brought in once and later messages add nobody.
        if (recruit) StaticContainer::Instance().AddSubscriber(std::exchange(recruit, nullptr));
    }

    std::vector<Message> heard;
    Ref<Listener> recruit;
};

class StaticContainerTest : public EngineTest {
protected:
    StaticContainerTest() { App::RegisterAllTypes(Types()); }

    static Ref<Listener> MakeListener(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<Listener>();
    }
};

TEST_F(StaticContainerTest, TheLaterOfTwoStaysRegisteredWhenTheEarlierGoes) {
    const Ref<Listener> earlier = MakeListener("Earlier");
    const Ref<Listener> later = MakeListener("Later");
    EXPECT_EQ(StaticContainer::Get(StaticType::Files).Get(), later.Get());
    // The slot already belongs to the later listener, so the earlier one's end must not clear it.
    DestroyImmediate(earlier->GetObject());
    EXPECT_EQ(StaticContainer::Get(StaticType::Files).Get(), later.Get());
    DestroyImmediate(later->GetObject());
    EXPECT_FALSE(StaticContainer::Get(StaticType::Files));
}

TEST_F(StaticContainerTest, EveryRegistrationIsBroadcastAlsoToAListenerAddedMeanwhile) {
    const Ref<Listener> first = MakeListener("First");
    const Ref<Listener> second = MakeListener("Second");
    first->recruit = second;
    // Both listeners exist before this subscription, so their own registrations are not in heard.
    // The single Set below accounts for the one message expected of each.
    StaticContainer::Instance().AddSubscriber(first);
    StaticContainer::Set(StaticType::ResourcesLoader, nullptr);  // nothing was there, yet it is told
    EXPECT_THAT(first->heard, testing::ElementsAre(Message::StaticInicialized));
    EXPECT_THAT(second->heard, testing::ElementsAre(Message::StaticInicialized));
}

TEST_F(StaticContainerTest, TheSecondLookUpOfTheHubWarns) {
    SceneObject::Create("Hub")->AddComponent<AnalyticsBase>();
    EXPECT_TRUE(BehaviourBase::Analytics());
    EXPECT_TRUE(BehaviourBase::Analytics());  // kept, so not looked up again
    EXPECT_FALSE(WasLogged("Too more calls"));
    // The two calls above count as one look-up, so this direct one is the second and gives "=>2".
    StaticContainer::Get<IAnalytics>(StaticType::Analytics);
    EXPECT_TRUE(WasLogged("Too more calls: Analytics=>2"));
}

}  // namespace
}  // namespace Ombrik
