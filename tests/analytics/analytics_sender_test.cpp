/*
 * Checks how game events are turned into named analytics events. A recording hub takes the place
 * of the real one, the sender is initialized after it, and each test step raises an event and
 * reads the last record.
 */
#include "analytics/senders/analytics_sender.h"

#include "analytics/hub/analytics_base.h"
#include "app/register_types.h"
#include "game_services/events/game_event_service.h"
#include "game_services/services_hub.h"
#include "support/engine_test.h"

namespace Modules::Analytics {
namespace {

/// Stands in the registry as the hub, and keeps each event's name and parameters.
class RecordingHub : public Ombrik::AnalyticsBase {
public:
    void SendEvent(const std::string& eventName, BoxedMap& data) override { events.emplace_back(eventName, data); }

    std::vector<std::pair<std::string, BoxedMap>> events;
};

class AnalyticsSenderTest : public EngineTest {
protected:
    AnalyticsSenderTest() {
        App::RegisterAllTypes(Types());
        hub = SceneObject::Create("Hub")->AddComponent<RecordingHub>();
        sender = SceneObject::Create("Sender")->AddComponent<AnalyticsSender>();
        sender->Init();
    }

    // The reference points into the record list, so read it before raising another event, which
    // may move the list's storage.
    const BoxedMap& Last(const std::string& eventName) const {
        EXPECT_FALSE(hub->events.empty());
        EXPECT_EQ(hub->events.back().first, eventName);
        return hub->events.back().second;
    }

    Ref<Kestro::Services::IGameEventService> events = Kestro::Services::ServicesHub::Instance()->GameEventService();
    Ref<RecordingHub> hub;
    Ref<AnalyticsSender> sender;
};

TEST_F(AnalyticsSenderTest, GameEventsBecomeNamedEventsWithTheirParameters) {
    Kestro::Services::CurrencyEvents::MoneyChanged().Raise(100, 120, "shop", "skin");
    // The value is the first amount minus the second: 100 - 120 = -20.
    EXPECT_EQ(*Last("soft_currency").GetOr("value").As<int>(), -20);

    events->GalleryEvents().TabChange("AllPets");
    EXPECT_EQ(*Last("open_window").GetOr("window_id").As<std::string>(), "skins/pets");
    // A tab name without a mapping is still reported, as "none".
    events->GalleryEvents().TabChange("Elsewhere");
    EXPECT_EQ(*Last("open_window").GetOr("window_id").As<std::string>(), "skins/none");

    events->BuilderEvents().Build("sofa", "item", "hammers", 30);
    // The price of 30 is in hammers, and the event's value is 0, stored as a 64-bit integer.
    EXPECT_EQ(*Last("build_structure").GetOr("value").As<std::int64_t>(), 0);

    events->TechnicalEvents().Send("01_start_game");
    // As gives a null pointer when the box holds another type, so this checks the type and leaves
    // the value open.
    EXPECT_NE(Last("technical").GetOr("first_start").As<std::int64_t>(), nullptr);  // a long, 1 or 0
    EXPECT_EQ(*Last("technical").GetOr("step_name").As<std::string>(), "01_start_game");
}

}  // namespace
}  // namespace Modules::Analytics
