/*
 * Builds small rooms of pipes, valves, pins and hoses from JSON text and plays touches on them,
 * then checks what the pipe network makes of the result. PipeJson writes the pipes, and the spawn
 * helpers of the two fixtures put them in a room, subscribe their counters, initialise the
 * PipesController and run a few frames. Only after that do the tests read contacts. From there a
 * test touches a handler, lets time pass with RunFor, and compares angles, positions, neighbours,
 * liquids and effect counts. The elapsed times matter: many checks fall on purpose in the middle
 * of a turn, bounce or slide.
 */
#include "app/register_types.h"
#include "engine/particles/particle_system.h"
#include "game_services/services_hub.h"
#include "puzzle/hoses/corrugated_hose.h"
#include "puzzle/hoses/hose_connector.h"
#include "puzzle/pipes/pipes_controller.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "puzzle/valves_pins/pin_handler.h"
#include "puzzle/valves_pins/pin_stick_handler.h"
#include "puzzle/valves_pins/valve_handler.h"
#include "puzzle/valves_pins/valve_input_manager.h"
#include "support/engine_test.h"

namespace Drennick::Pipes {
namespace {

// The box is 0.5 wide and high, so connectors of two pipes placed on the same point overlap. As a
// trigger it reports the overlap without pushing anything.
constexpr const char* Connector = R"({"PipeConnector": {}, "BoxCollider": {"isTrigger": true, "size": [0.5, 0.5, 2]}})";

/// A pipe at `at` with one connector at each of the local points `ends`, and further children and connection points.
std::string PipeJson(const std::string& path, Vector2 at, std::initializer_list<Vector2> ends,
                     const std::string& more = "", const std::string& morePoints = "") {
    // Two texts grow side by side: the full paths listed in the pipe's connection points, and the
    // child objects those paths lead to. For path "B" with two ends these are "B/E0", "B/E1" and
    // the children E0 and E1, each holding its connector in a child C. The numbering follows
    // `ends`, so tests can take Connectors()[1] for the second point.
    std::string points;
    std::string children;
    int index = 0;
    for (const Vector2& end : ends) {
        const std::string name = fmt::format("E{}", index++);
        points += fmt::format(R"({}"{}/{}")", points.empty() ? "" : ", ", path, name);
        children += fmt::format(R"({}"{}": {{"position": [{}, {}], "children": {{"C": {}}}}})",
                                children.empty() ? "" : ", ", name, end.x, end.y, Connector);
    }
    // The object gets only the last part of the path: "Valve/Group/A" gives "A". For a path
    // without a slash, rfind returns npos, and npos + 1 wraps to 0, so "B" stays whole. The caller
    // must nest the result under parents that match the rest of the path, or the connection points
    // lead nowhere.
    const std::string name = path.substr(path.rfind('/') + 1);
    // Both extra texts are appended as they are, so a text that is not empty has to begin with its
    // own comma, and `ends` must then hold at least one point to stand before it.
    return fmt::format(R"("{}": {{"position": [{}, {}], "Pipe": {{"conections": [{}]}}, "children": {{{}{}}}}})", name,
                       at.x, at.y, points + morePoints, children, more);
}

// Compares the exact name of the object that carries the particle system; each match adds 1, since
// the bool converts to an int.
int CountEffects(const std::string& name) {
    int count = 0;
    for (const Ref<ParticleSystem>& system : FindObjectsOfType<ParticleSystem>()) {
        count += system->GetObject()->Name() == name;
    }
    return count;
}

class ValvesPinsTest : public EngineTest {
protected:
    // The half second set here is what the waits in the valve tests are measured against: 0.25 s
    // is the middle of a turn, and 0.6 s is past its end. The types are registered first, so that
    // the JSON can name them.
    ValvesPinsTest() {
        App::RegisterAllTypes(Types());
        Assets().AddText("Data/Levels/Data_Levels.json", R"({"$type": "LevelsData", "rotateTime": 0.5})");
    }

    Ref<Kestro::Services::IPlayerDataService> PlayerData() {
        return Kestro::Services::ServicesHub::Instance()->PlayerDataService();
    }

    /// Pipe A under the valve, from (-1, 0) to (1, 0), with a hose inlet on top.
    static std::string TurningPipe() {
        // The inlet has to be given twice: as a child object with its HoseConnector in H, and as a
        // third connection point of the pipe. Without the second entry the pipe would not list the
        // inlet among its points.
        return PipeJson("Valve/Group/A", {0, 0}, {{-1, 0}, {1, 0}},
                        R"(, "Area": {"BoxCollider2D": {"size": [2, 0.5]}},
                            "Inlet": {"position": [0, 0.3], "children": {"H": {"HoseConnector": {},
                            "BoxCollider": {"isTrigger": true, "size": [0.3, 0.3, 2]}}}})",
                        R"(, "Valve/Group/A/Inlet")");
    }

    /// A valve over pipe A, which runs from (-1, 0) to (1, 0) and has a hose inlet; B goes on to the right of A, and C
    /// waits below it, where a clockwise turn takes A's right end.
    void SpawnValveRoom(float rotateAngle = 90) {
        // Pipe A starts under Group while Root is empty; the turn happens on Root. A's right end
        // at (1, 0) touches B's left end. Clockwise by 90 degrees, (x, y) goes to (y, -x), which
        // takes that end to (0, -1), where C begins, and the left end to (0, 1), where nothing
        // waits.
        room = Spawn(fmt::format(R"({{"PipesController": {{}}, "children": {{
            {}, {},
            "Valve": {{"ValveHandler": {{"pipesRoot": "Valve/Root", "tapHand": "Valve/Hand", "rotateAngle": {}}},
                      "children": {{"Root": {{}}, "Hand": {{"active": false}},
                                   "Group": {{"children": {{{}}}}}}}}}}}}})",
                                 PipeJson("B", {1, 0}, {{0, 0}, {2, 0}}), PipeJson("C", {0, -1}, {{0, 0}, {0, -2}}),
                                 rotateAngle, TurningPipe()));
        valve = room->GetTransform()->Find("Valve")->GetComponent<ValveHandler>();
        controller = room->GetComponent<PipesController>();
        // Subscribed before Initialize, so updates raised while the room starts are counted as
        // well. Tests therefore note the count first and look only at its growth.
        controller->OnWaterRouteUpdated.Add(
            this, [this](Ref<BaseConnector>, const PipeList*, Ref<BaseConnector>) { ++routeUpdates; });
        controller->Initialize();
        RunFrames(3);
    }

    // The path counts from the room. A turn puts Group below Root, after which "Valve/Group/A" no
    // longer leads to the pipe, so tests fetch A before they touch the valve and keep the
    // reference.
    Ref<Pipe> PipeAt(const std::string& path) const { return room->GetTransform()->Find(path)->GetComponent<Pipe>(); }
    // Read from Root, which carries the turn. The angle comes back between 0 and 360, so 45
    // degrees clockwise reads 315 and 90 clockwise reads 270.
    float TurnedAngle() const { return room->GetTransform()->Find("Valve/Root")->LocalEulerAngles().z; }

    Ref<SceneObject> room;
    Ref<ValveHandler> valve;
    Ref<PipesController> controller;
    int routeUpdates = 0;
};

// Follows one turn through time. The tap starts it, and at 0.25 s of 0.5 s the angle is halfway,
// with a tolerance of 1 degree because time advances in frames. At 0.65 s the turn is over, and a
// second turn, had the tap in the middle been kept for later, would already show in the angle.
TEST_F(ValvesPinsTest, ATapTurnsTheValveByItsStepOnceAndTheTurnedPipeMeetsItsNewNeighbour) {
    SpawnValveRoom();
    const Ref<Pipe> a = PipeAt("Valve/Group/A");
    ASSERT_EQ(a->NearPipes(), PipeList{PipeAt("B")});
    const int before = routeUpdates;

    valve->OnFingerTouch();
    RunFor(0.25f);
    EXPECT_NEAR(TurnedAngle(), 315, 1) << "halfway, from the levels data's time";
    valve->OnFingerTouch();  // during the turn: no second turn
    RunFor(0.4f);

    EXPECT_NEAR(TurnedAngle(), 270, 0.01f) << "clockwise by 90";
    // A's parent is Group, so its grandparent shows where the valve has hung Group for the turn.
    EXPECT_EQ(a->GetTransform()->Parent()->Parent(), room->GetTransform()->Find("Valve/Root"));
    EXPECT_EQ(a->NearPipes(), PipeList{PipeAt("C")});
    EXPECT_GT(routeUpdates, before) << "the parted contact reroutes the liquid";
    EXPECT_EQ(CountEffects("VFX_Valve_Connection"), 1) << "at the one connected end of A";
    // The effect appears when the turn ends, at about 0.5 s, and 2.1 s more brings the clock to
    // 2.75 s, past its two seconds.
    RunFor(2.1f);
    EXPECT_EQ(CountEffects("VFX_Valve_Connection"), 0) << "gone after 2 seconds";
}

// Separates the two decisions of a swipe: SwipeAround tells whether the movement counts and in
// which sense, and the valve tells whether that sense is its own. The vertical swipes are 280 and
// 100 long with the same last argument, and only the long ones count. A valve with angle 90
// answers the clockwise swipe and ends at 270; one with -90 answers the other and ends at 90.
TEST_F(ValvesPinsTest, ASwipeTurnsTheValveOnlyWhenLongEnoughAndInItsSense) {
    struct Case {
        const char* what;
        Vector2 position;  ///< Pressed at (400, 480), right of the valve at (270, 480).
        bool turnsClockwise;
        bool turnsCounter;
    };
    const Case cases[] = {
        {"down on its right", {400, 200}, true, false},
        {"up on its right", {400, 760}, false, true},
        {"too short", {400, 380}, false, false},
    };
    for (const Case& c : cases) {
        for (const float angle : {90.0f, -90.0f}) {
            // A new room for each of the six combinations keeps an earlier turn out of the next
            // angle. It is destroyed at the end of the pass, so that pipes of two rooms never lie
            // on the same points.
            SpawnValveRoom(angle);
            if (const auto turn = ValveInputManager::SwipeAround({270, 480}, {400, 480}, c.position, 300)) {
                valve->OnDragTouch(*turn);
            }
            RunFor(0.6f);
            const bool expected = angle > 0 ? c.turnsClockwise : c.turnsCounter;
            EXPECT_NEAR(TurnedAngle(), expected ? (angle > 0 ? 270 : 90) : 0, 0.01f) << c.what << " " << angle;
            DestroyImmediate(room);
        }
    }
}

// Covers what a turn has to undo. A hose end that was promised the inlet loses its lock at the
// touch itself, before a frame has run, and is sent back once. Reset then dries the pipe twice: at
// once, and again when the turn back is over, since liquid may have entered in between.
TEST_F(ValvesPinsTest, ATurnSendsBackAnEndOnItsWayAndAResetTurnsBackAndDriesThePipeUnderTheValve) {
    SpawnValveRoom();
    const Ref<HoseConnector> inlet = room->GetTransform()->Find("Valve/Group/A/Inlet/H")->GetComponent<HoseConnector>();
    // Placed at (9, 9), away from the room, so that the lock is its only tie to the inlet.
    const Ref<HoseConnector> end = Spawn(R"({"position": [9, 9], "HoseConnector": {"isMovableConnector": true},
        "BoxCollider": {"isTrigger": true, "size": [1, 1, 2]}})")
                                       ->GetComponent<HoseConnector>();
    int returns = 0;
    end->OnConnectionReturn.Add(this, [&] { ++returns; });
    inlet->LockForConnection(end);
    const Ref<Pipe> a = PipeAt("Valve/Group/A");

    valve->OnFingerTouch();
    EXPECT_FALSE(inlet->IsLockedForConnection());
    EXPECT_EQ(returns, 1);
    RunFor(0.6f);

    const auto setLiquid = [&] {
        for (const Ref<BaseConnector>& connector : a->Connectors()) connector->SetLiquid(LiquidType::Water);
    };
    setLiquid();
    valve->Reset();
    EXPECT_EQ(a->LiquidInPipe(), LiquidType::None);
    setLiquid();  // as if the route ran on during the turn back
    RunFor(0.6f);
    // The angle after the way back may read 0 or a hair under 360. Adding 180 and wrapping brings
    // both close to 180: 359.999 becomes 539.999 and then 179.999.
    EXPECT_NEAR(std::fmod(TurnedAngle() + 180, 360), 180, 0.01f);
    EXPECT_EQ(a->LiquidInPipe(), LiquidType::None);
    EXPECT_EQ(a->NearPipes(), PipeList{PipeAt("B")});
}

/// The source C already pours acid below A when the turn joins A's right end into it. A hose that turns with A sits on
/// A's inlet, and a target pipe T waits for its free end.
TEST_F(ValvesPinsTest, ATurnIntoAPipeThatAlreadyCarriesLiquidFillsTheHoseOnTheTurnedPipeForGood) {
    std::string source = PipeJson("C", {0, -1}, {{0, 0}, {0, -2}});
    // The nine characters replaced are exactly the search text, so the converter becomes the first
    // entry of C's Pipe block. The quote after Pipe keeps the search from stopping at
    // "PipeConnector". If the layout of PipeJson changed and the text were not found, replace
    // would throw.
    source.replace(source.find(R"("Pipe": {)"), 9, R"("Pipe": {"liquidConverter": "Acid", )");
    room = Spawn(fmt::format(R"({{"PipesController": {{}}, "WaterEffectController": {{}}, "children": {{
        {}, {}, {},
        "Valve": {{"ValveHandler": {{"pipesRoot": "Valve/Root"}},
                  "children": {{"Root": {{}}, "Group": {{"children": {{{},
                      "Hose": {{"include": "Templates/Puzzle/Hoses/Hose", "position": [0, 0.3]}}}}}}}}}}}}}})",
                             PipeJson("B", {1, 0}, {{0, 0}, {2, 0}}), source, PipeJson("T", {20, 20}, {{0, 0}, {0, 2}}),
                             TurningPipe()));
    valve = room->GetTransform()->Find("Valve")->GetComponent<ValveHandler>();
    controller = room->GetComponent<PipesController>();
    const Ref<WaterEffectController> flow = room->GetComponent<WaterEffectController>();
    // Index 1 is C's lower end, the second point given above. Its upper end, index 0, has no
    // neighbour yet and must be pouring before the valve is touched, or the test would not show a
    // turn into a pipe that already carries liquid.
    flow->Initialize(controller, PipeAt("C")->Connectors()[1], {}, false, false);
    controller->Initialize();
    RunFor(1);
    ASSERT_TRUE(PipeAt("C")->Connectors()[0]->IsPouring());
    const Ref<Pipe> a = PipeAt("Valve/Group/A");
    const Ref<Pipe> hose = room->GetComponentInChildren<CorrugatedHose>();
    ASSERT_TRUE(hose);
    ASSERT_EQ(a->NearPipes(), (PipeList{PipeAt("B"), hose}));

    valve->OnFingerTouch();
    // Long enough for the half-second turn and then for the acid to pass from C through A into the
    // hose; the checks look at the state that remains.
    RunFor(4);
    EXPECT_EQ(a->LiquidInPipe(), LiquidType::Acid);
    EXPECT_EQ(hose->LiquidInPipe(), LiquidType::Acid);
    EXPECT_TRUE(hose->Connectors()[1]->IsPouring()) << "the free end";
}

/// Pipes A and B meet at the origin, where a holder keeps them apart; the pin through the holder stands on (0, 1), 4
/// long. The blocker lies across its way, and the valve's pipe V has an end inside the holder.
class PinsTest : public ValvesPinsTest {
protected:
    // The holder's box covers x from -0.5 to 0.5 and y from -1.5 to 1.5, so it contains the joint
    // at the origin and V's end at (0, -1.2). The pin's box reaches from y = -1 to 3. The blocker
    // stands at (0, 5), turned by 90 degrees, so it lies across the pin's line from x = -2 to 2,
    // 1.8 above the pin's top.
    void SpawnPinRoom(bool withBlocker) {
        const std::string pin = R"({{"position": [{}, {}], "rotation": [0, 0, {}], "layer": "PinMovement",
            "PinStickHandler": {{"pinStickModel": "{}/Model", "tapHand": "{}/Hand"}},
            "BoxCollider": {{"isTrigger": true, "size": [0.4, 4, 2]}}, "Rigidbody": {{"isKinematic": true, "useGravity": false}},
            "children": {{"Model": {{}}, "Hand": {{"active": false}}}}}})";
        // The pin text is a run-time string, so fmt::runtime is needed to use it as a format. The
        // comma belongs to the blocker's text, which keeps the room valid JSON when there is no
        // blocker.
        const std::string blocker =
            withBlocker ? R"(, "Blocker": )" + fmt::format(fmt::runtime(pin), 0, 5, 90, "Blocker", "Blocker") : "";
        room = Spawn(fmt::format(R"({{"PipesController": {{}}, "children": {{
            {}, {},
            "Holder": {{"PinHandler": {{"pinHolder": "Holder/Model"}}, "BoxCollider": {{"isTrigger": true, "size": [1, 3, 2]}},
                       "children": {{"Model": {{}}}}}},
            "Pin": {}{},
            "Valve": {{"ValveHandler": {{"pipesRoot": "Valve/Root"}}, "children": {{"Root": {{}}, {}}}}}}}}})",
                                 PipeJson("A", {-2, 0}, {{0, 0}, {2, 0}}), PipeJson("B", {0, 0}, {{0, 0}, {2, 0}}),
                                 fmt::format(fmt::runtime(pin), 0, 1, 0, "Pin", "Pin"), blocker,
                                 PipeJson("Valve/V", {0, -1.2f}, {{0, 0}})));
        controller = room->GetComponent<PipesController>();
        controller->OnWaterRouteUpdated.Add(
            this, [this](Ref<BaseConnector>, const PipeList*, Ref<BaseConnector>) { ++routeUpdates; });
        // The event belongs to the class, not to one holder, so the count takes in a pin opened at
        // any holder.
        PinHandler::OnPinOpened().Add(this, [this] { ++opened; });
        controller->Initialize();
        RunFrames(4);
    }

    Ref<PinStickHandler> Stick(const std::string& name) const {
        return room->GetTransform()->Find(name)->GetComponent<PinStickHandler>();
    }
    // The height of the model within its own pin object, so it reads the bounce along the pin's
    // axis whatever the pin's place and rotation.
    float ModelY(const std::string& name) const {
        return room->GetTransform()->Find(name + "/Model")->LocalPosition().y;
    }
    // The end that lies at the origin when the joint is closed. While the holder keeps the pipes
    // apart, it is more than 50 away in x.
    Vector3 EndOfA() const { return PipeAt("A")->Connectors()[1]->GetTransform()->Position(); }

    int opened = 0;
};

// The second tap falls inside the bounce. Had it started a new one, the model would be only 0.75 s
// into it at the last check and not back at exactly 0. After the blocker is touched no frame runs
// before the pin is tapped again, so a released pin must stop blocking at once, not when it has
// left the screen.
TEST_F(PinsTest, ABlockedPinBouncesBackAndComesOutOnceTheOneInItsWayIsPulled) {
    SpawnPinRoom(true);
    const Ref<PinStickHandler> pin = Stick("Pin");

    pin->OnFingerTouch();
    RunFor(0.3f);
    EXPECT_GT(ModelY("Pin"), 0.5f) << "it bounces towards the blocker";
    EXPECT_EQ(CountEffects("VFX_Pin_Stack"), 1);
    pin->OnFingerTouch();  // during the bounce: ignored
    RunFor(0.75f);
    EXPECT_FLOAT_EQ(ModelY("Pin"), 0) << "back in place a second after the tap";
    EXPECT_FALSE(pin->IsReleased());
    EXPECT_EQ(opened, 0);

    Stick("Blocker")->OnFingerTouch();
    EXPECT_TRUE(Stick("Blocker")->IsReleased());
    pin->OnFingerTouch();
    EXPECT_TRUE(pin->IsReleased());
}

// The slide is still under way at 0.25 s and finished by 0.45 s. The holder opens only then, and
// A's end returns to the origin. The contact with B needs a few frames more, which is why the
// neighbours are read after RunFrames.
TEST_F(PinsTest, AFreePinOpensItsHolderWhenItHasSlidOutAndThePipesMeetAgain) {
    SpawnPinRoom(false);
    const Ref<Pipe> a = PipeAt("A");
    ASSERT_TRUE(a->NearPipes().empty()) << "the holder keeps the joint apart";
    const Vector3 valveEnd = room->GetTransform()->Find("Valve/V/E0/C")->Position();
    EXPECT_NEAR(valveEnd.y, -1.2f, 1e-4f) << "an end under a valve is never taken";
    const int before = routeUpdates;

    Stick("Pin")->OnFingerTouch();
    RunFor(0.25f);
    EXPECT_EQ(opened, 0) << "not before the slide ends";
    EXPECT_GT(EndOfA().x, 50);
    RunFor(0.2f);
    EXPECT_EQ(opened, 1);
    EXPECT_LT(glm::length(EndOfA()), 1e-4f);
    RunFrames(3);
    EXPECT_EQ(a->NearPipes(), PipeList{PipeAt("B")});
    EXPECT_GT(routeUpdates, before);

    Stick("Pin")->OnFingerTouch();
    room->GetTransform()->Find("Holder")->GetComponent<PinHandler>()->OnFingerTouch();
    EXPECT_EQ(opened, 1) << "a holder opens once";
    RunFor(1.2f);
    EXPECT_FALSE(room->GetTransform()->Find("Pin")->GetObject()->ActiveSelf()) << "gone a second after the slide";
}

// With the blocker in place, the stack effect is seen by 0.3 s after a tap. Waiting 0.5 s
// therefore shows that the bounce died with its room and did not reach for destroyed objects.
TEST_F(PinsTest, ABounceThatOutlivesItsRoomPlaysNothing) {
    SpawnPinRoom(true);
    Stick("Pin")->OnFingerTouch();
    DestroyImmediate(room);
    RunFor(0.5f);
    EXPECT_TRUE(FindObjectsOfType<ParticleSystem>().empty());
}

// Two rooms live at once. SpawnValveRoom overwrites `room`, so the pin room is kept aside, and the
// pin is looked up in it directly because Stick searches `room`. The completed flags sit in the
// player data, which is why a later TryShowTutorial leaves both hands hidden.
TEST_F(PinsTest, TheHintsShowUntilTheFirstTouchOfAnyValveOrPinAndNeverAgain) {
    SpawnPinRoom(false);
    const Ref<SceneObject> pinRoom = room;
    SpawnValveRoom();
    const Ref<SceneObject> valveHand = room->GetTransform()->Find("Valve/Hand")->GetObject();
    const Ref<SceneObject> pinHand = pinRoom->GetTransform()->Find("Pin/Hand")->GetObject();
    const Ref<PinStickHandler> pin = pinRoom->GetTransform()->Find("Pin")->GetComponent<PinStickHandler>();

    valve->TryShowTutorial();
    pin->TryShowTutorial();
    RunFor(0.25f);
    EXPECT_TRUE(valveHand->ActiveSelf());
    EXPECT_GT(valveHand->GetTransform()->LocalScale().x, 1.05f) << "the hand pulses";
    EXPECT_TRUE(pinHand->ActiveSelf());

    valve->OnFingerTouch();
    pin->OnFingerTouch();
    RunFor(0.3f);
    EXPECT_FALSE(valveHand->ActiveSelf()) << "faded away";
    EXPECT_FALSE(pinHand->ActiveSelf());
    EXPECT_TRUE(PlayerData()->WasValveTutorialCompleted());
    EXPECT_TRUE(PlayerData()->WasPinTutorialCompleted());

    valve->TryShowTutorial();
    pin->TryShowTutorial();
    RunFor(0.25f);
    EXPECT_FALSE(valveHand->ActiveSelf());
    EXPECT_FALSE(pinHand->ActiveSelf());
}

}  // namespace
}  // namespace Drennick::Pipes
