/*
 * Exercises the life of a segment's characters: spawning, skin swaps, animation states, facial
 * emotions and eyes that follow a finger. The fixture creates two places in the scene and a
 * spawner, and most tests begin with SpawnBoth, then reach the characters through the spawner's
 * list. SegmentCharactersState works on that same list, turning one segment state into a trigger
 * for each role. Timed effects are observed by running simulated time, and references are tested
 * for truth to see whether an object still exists.
 */
#include "app/register_types.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "level_world/characters/character_spawner.h"
#include "level_world/characters/characters_data.h"
#include "level_world/characters/face/character_emotions_controller.h"
#include "level_world/characters/face/sight_controller.h"
#include "level_world/characters/states/segment_characters_state.h"
#include "support/engine_test.h"

namespace {

using Drennick::Characters::CharacterSpawner;
using Drennick::Pipes::CharacterPlace;
using Kestro::Services::PetType;
using Kestro::Services::PlumberSkinType;
using Kestro::Services::ServicesHub;
using Kestro::Services::SpeciallRoomSkinType;

/// A segment with the plumber on the left, looking right, and the bath client on the right, looking left.
class CharactersTest : public EngineTest {
protected:
    CharactersTest() {
        App::RegisterAllTypes(Types());
        Spawn(R"({"children": {"PlumberPlace": {"position": [-6, -15]}, "GirlPlace": {"position": [5, -14]}}})");
        // The second member is the side the character looks towards, not where it stands: the
        // plumber is at x -6 and looks right, the client at x 5 and looks left.
        plumberPlace = {FindObject("PlumberPlace")->GetTransform(), SpawnSide::Right};
        girlPlace = {FindObject("GirlPlace")->GetTransform(), SpawnSide::Left};
    }

    void SpawnBoth() {
        // The order of these two calls matters: the list keeps it, and Plumber() and Girl() read
        // entries 0 and 1.
        spawner.SpawnCharacter(RoleInLevel::Plumber, PlumberSkinType::Plumber, plumberPlace);
        spawner.SpawnCharacter(RoleInLevel::Girl, SpeciallRoomSkinType::Brunette, girlPlace);
        RunFrames();
    }

    // Looked up afresh on each call, because a skin swap puts another character into the same
    // entry. `at` throws if nothing has been spawned there.
    Ref<Character> Plumber() const { return spawner.CharacterInfos().at(0).character; }
    Ref<Character> Girl() const { return spawner.CharacterInfos().at(1).character; }

    CharacterPlace plumberPlace;
    CharacterPlace girlPlace;
    CharacterSpawner spawner;
};

TEST_F(CharactersTest, SpawnedCharactersStandAtTheirPlacesFacingTheirSides) {
    SpawnBoth();
    ASSERT_EQ(spawner.CharacterInfos().size(), 2u);
    const auto& plumber = spawner.CharacterInfos()[0];
    EXPECT_EQ(plumber.role, RoleInLevel::Plumber);
    EXPECT_EQ(plumber.plumberSkinType, PlumberSkinType::Plumber);
    EXPECT_EQ(plumber.sceneObject->GetTransform()->Parent(), plumberPlace.spawnPoint);
    EXPECT_EQ(spawner.CharacterInfos()[1].specialRoomSkinType, SpeciallRoomSkinType::Brunette);

    EXPECT_EQ(Plumber()->GetTransform()->LocalScale(), Vector3(1, 1, 1));
    // Looking left is done by mirroring the whole character on x.
    EXPECT_EQ(Girl()->GetTransform()->LocalScale(), Vector3(-1, 1, 1));
    for (const Ref<Character>& character : {Plumber(), Girl()}) {
        // The head root has x scale -1 whichever way the body looks. For the girl the two
        // mirrorings cancel out (-1 * -1 = 1), and for the plumber the head's own remains.
        EXPECT_EQ(character->HeadRoot()->LocalScale(), Vector3(-1, 1, 1));
        EXPECT_NEAR(glm::dot(character->HeadRoot()->Forward(), -Axis::forward), 1, 1e-4f) << "the head faces us";
    }
}

TEST_F(CharactersTest, ASkinWithoutACharacterWearsTheDefaultPlumbersAndSaysSo) {
    Assets().AddText(
        "Data/Characters/OnlyThePlumber.json",
        R"({"$type": "CharactersData", "plumberCharacters": {"Plumber": "Templates/Characters/Plumber"}})");
    const auto data = Assets().Load<CharactersData>("Data/Characters/OnlyThePlumber");
    const Ref<Character> plumber = data->GetCharacterTemplateByType(PlumberSkinType::Plumber);
    ASSERT_TRUE(plumber);
    // The fallback returns the very template listed for Plumber, so equality of references is
    // expected and not just a similar character.
    EXPECT_EQ(data->GetCharacterTemplateByType(PlumberSkinType::Guest25), plumber);
    EXPECT_TRUE(WasLogged("There is no character for the skin Guest25"));
}

TEST_F(CharactersTest, ASkinSwapKeepsThePlumbersPlaceAndSide) {
    SpawnBoth();
    const Ref<Character> old = Plumber();
    Ref<Character> handedOver;
    bool wasAlive = false;
    spawner.ReloadPlumberSkin({this, [&](Ref<Character> character) {
                                   handedOver = character;
                                   // Recorded inside the callback, because the old character is
                                   // destroyed by the time the frame has run, and a test of
                                   // `handedOver` afterwards would come out false.
                                   wasAlive = bool(character);
                               }});
    RunFrames();
    EXPECT_EQ(handedOver, old);
    EXPECT_TRUE(wasAlive);
    EXPECT_FALSE(old);
    // The list entry has been refilled with the new character, which takes over the old one's
    // role, side and parent.
    ASSERT_TRUE(Plumber());
    EXPECT_EQ(spawner.CharacterInfos()[0].role, RoleInLevel::Plumber);
    EXPECT_EQ(Plumber()->Side(), SpawnSide::Right);
    EXPECT_EQ(Plumber()->GetTransform()->Parent(), plumberPlace.spawnPoint);

    // Fetched before Dispose, which empties the list, so Girl() could no longer find her
    // afterwards.
    const Ref<SceneObject> girl = Girl()->GetObject();
    spawner.Dispose();
    RunFrames();
    EXPECT_FALSE(girl);
    EXPECT_TRUE(spawner.CharacterInfos().empty());
}

TEST_F(CharactersTest, TheGooGrowsOverTheClientAndThenHidesHer) {
    SpawnBoth();
    const auto goo = Kestro::Services::DataHub::Instance()->Characters()->GetGooTemplate();
    // The goo is placed at the client's own spawn point and becomes the third entry. It does not
    // replace hers.
    spawner.SpawnCharacter(RoleInLevel::Goo, goo, girlPlace);
    ASSERT_EQ(spawner.CharacterInfos().size(), 3u);
    const Ref<SceneObject> cover = spawner.CharacterInfos()[2].sceneObject;
    RunFrames();
    // A z that is 2 lower brings the goo in front of the client for a camera on the negative z
    // side, such as the one in the drag test.
    EXPECT_NEAR(cover->GetTransform()->Position().z, girlPlace.spawnPoint->Position().z - 2, 1e-4f);
    RunFor(1.2f);
    // The client has to stay visible while the goo is still growing. She is switched off somewhere
    // between about 1.2 and 1.5 seconds after the spawn.
    EXPECT_TRUE(Girl()->GetObject()->ActiveSelf());
    RunFor(0.3f);
    EXPECT_FALSE(Girl()->GetObject()->ActiveSelf());
    EXPECT_EQ(spawner.CharacterInfos()[1].role, RoleInLevel::Girl);
}

TEST_F(CharactersTest, TheLevelStartTurnsIntoIdleForEveryone) {
    SpawnBoth();
    SegmentCharactersState state(&spawner);
    int completions = 0;
    // The callback sets the next state from within the completion of the current one, so SetState
    // must cope with being entered again at that point. It holds `state` and `completions` by
    // reference, and both outlive the frames run below.
    state.SetState(CharactersState::LevelStart, 3, {this, [&] {
                                                        ++completions;
                                                        state.SetState(CharactersState::Idle, 2);
                                                    }});
    EXPECT_EQ(Plumber()->LastState(), AnimTrigger::Plumber_LevelStart_00);
    EXPECT_EQ(Girl()->LastState(), AnimTrigger::Girl_Idle_01);
    RunFor(2.9f);
    EXPECT_EQ(completions, 0);
    // Brings the total to 3.1 seconds, just past the duration of 3. At 2.9 the callback had not
    // yet run.
    RunFor(0.2f);
    EXPECT_GE(completions, 1);
    EXPECT_EQ(Plumber()->LastState(), AnimTrigger::Stop);
    // The idle trigger is picked from several, so either of these two is accepted.
    EXPECT_THAT(Girl()->LastState(), testing::AnyOf(AnimTrigger::Girl_Idle_Bored, AnimTrigger::Girl_Idle_02));
    state.Dispose();
}

TEST_F(CharactersTest, StatesFollowRolesAndFinishesStick) {
    SpawnBoth();
    SegmentCharactersState state(&spawner);
    state.SetState(CharactersState::Idle, 2);
    // Kept as a value because the idle choice can vary. The next check needs to know only that it
    // did not change.
    const AnimTrigger girlIdle = Girl()->LastState();

    state.SetState(CharactersState::HosePickUp, 2);
    EXPECT_EQ(Plumber()->LastState(), AnimTrigger::Plumber_TookGoffer_00);
    EXPECT_EQ(Girl()->LastState(), girlIdle) << "only the plumber handles hoses";

    // None serves as a marker: had the repeated HosePickUp started again, it would have
    // overwritten the marker with the plumber's trigger.
    Plumber()->SetLastState(AnimTrigger::None);
    state.SetState(CharactersState::HosePickUp, 2);
    EXPECT_EQ(Plumber()->LastState(), AnimTrigger::None) << "a repeated state does not start again";

    state.SetState(CharactersState::FireOnFinish, 2);
    EXPECT_EQ(Girl()->LastState(), AnimTrigger::Girl_BadReaction_Fire_01);
    // The fire reaction gives way to the sad one, but once the failed finish is set, neither a
    // successful finish nor Idle replaces it, for the girl or for the plumber.
    state.SetState(CharactersState::UnsuccessfullFinish, 2);
    EXPECT_EQ(Girl()->LastState(), AnimTrigger::Girl_BadReaction_Sad_01) << "a fire finish does not stick";
    state.SetState(CharactersState::SuccessfulFinish, 2);
    state.SetState(CharactersState::Idle, 2);
    EXPECT_EQ(Girl()->LastState(), AnimTrigger::Girl_BadReaction_Sad_01) << "a failed finish does";
    EXPECT_EQ(Plumber()->LastState(), AnimTrigger::Plumber_BadReaction_WaterDrop);
    state.Dispose();
}

TEST_F(CharactersTest, ANewStateCancelsThePendingCallbackAndAPetChangesTheStart) {
    // The pet is chosen before the characters are spawned and the state is set. The same
    // LevelStart that gives Plumber_LevelStart_00 without a pet then gives Plumber_Pet_00.
    ServicesHub::Instance()->PlayerDataService()->Skins()->SetPet(PetType::Parrot);
    SpawnBoth();
    SegmentCharactersState state(&spawner);
    bool called = false;
    state.SetState(CharactersState::LevelStart, 1, {this, [&] { called = true; }});
    EXPECT_EQ(Plumber()->LastState(), AnimTrigger::Plumber_Pet_00);
    state.SetState(CharactersState::HoseConnected, 5);
    state.SetState(CharactersState::AcidOnFinish, 5);
    // The callback was due after 1 second, so 1.5 seconds would have been enough for it to run had
    // the later states not cancelled it.
    RunFor(1.5f);
    EXPECT_FALSE(called);
    state.Dispose();
}

TEST_F(CharactersTest, EmotionsRepaintTheFaceAndTheEyesBlink) {
    SpawnBoth();
    const Ref<SceneObject> skull = FindObject("PlumberPlace/Plumber/Body/Torso/Head/Skull");
    // Gives the name of the picture now on one part of the face, or an empty string if there is
    // none. The material is fetched on each call, so that later changes of the face are seen.
    const auto texture = [&](const char* part, const char* property) {
        const auto material = skull->GetTransform()->Find(part)->GetComponent<Renderer>()->GetMaterial();
        const auto picture = material->GetTexture(PropertyId(property));
        return picture ? picture->AssetName() : std::string();
    };
    Plumber()->SetCharacterEmotion(EmotionType::Happy1);
    EXPECT_THAT(texture("Mouth", "_MainTex"), testing::StrEq("Mouth_Grin"));
    EXPECT_THAT(texture("EyeL", "_Eyeball_tex"), testing::StrEq("Eyeball_Wide"));

    Plumber()->SetCharacterEmotion(EmotionType::Norm1);
    EXPECT_THAT(texture("EyeR", "_Eyelid_tex"), testing::StrEq("Lid_Open"));
    bool blinked = false;
    // The moment of a blink is not fixed, so frames are run one by one until the lid closes, for
    // at most 240 of them, which is four seconds at 60 a second.
    for (int frame = 0; frame < 4 * 60 && !blinked; ++frame) {
        RunFrames();
        blinked = texture("EyeR", "_Eyelid_tex") == "Lid_Closed";
    }
    EXPECT_TRUE(blinked);
    RunFor(0.2f);
    EXPECT_THAT(texture("EyeR", "_Eyelid_tex"), testing::StrEq("Lid_Open"));

    Plumber()->SetCharacterEmotion(EmotionType::None);
    RunFor(5);
    EXPECT_THAT(texture("EyeR", "_Eyelid_tex"), testing::StrEq("Lid_Open")) << "no flip-book runs any more";
}

TEST(SightTest, PupilsTurnTowardsTheFinger) {
    struct Case {
        Vector3 toFinger;
        float facingLeft;
        float facingRight;
    };
    // Left and right exchange 360 and 180 when the character turns round, while up stays at 270
    // and down at 90. A finger exactly on the eyes has no direction and gives the same angles as
    // one to the left.
    for (const Case& test : {Case{{-1, 0, 0}, 360, 180}, Case{{1, 0, 0}, 180, 360}, Case{{0, 1, 0}, 270, 270},
                             Case{{0, -1, 0}, 90, 90}, Case{{0, 0, 0}, 360, 180}}) {
        const Vector3 from = SightController::DefaultSightDirection;
        EXPECT_NEAR(SightController::GetAngleBetweenVectors(from, test.toFinger, false), test.facingLeft, 1e-3f);
        EXPECT_NEAR(SightController::GetAngleBetweenVectors(from, test.toFinger, true), test.facingRight, 1e-3f);
    }
}

TEST_F(CharactersTest, TheSideIsReadWhenTheEyesTurn) {
    SpawnBoth();
    const Ref<SightController> plumber = Plumber()->GetComponent<SightController>();
    const Ref<SightController> girl = Girl()->GetComponent<SightController>();
    EXPECT_TRUE(plumber->IsFlipped()) << "its side was set after it had become active";
    EXPECT_FALSE(girl->IsFlipped());
    // The flip follows the new side at once, without a frame in between, so the side cannot have
    // been stored when the controller became active.
    Girl()->SetSide(SpawnSide::Right);
    EXPECT_TRUE(girl->IsFlipped());
}

TEST_F(CharactersTest, EyesFollowADragAndComeBackAfterIt) {
    // The tag lets Camera::Main() find this camera, which the test uses to turn world positions
    // into the screen points that a drag event carries.
    Spawn(R"({"tag": "MainCamera", "position": [0, 0, -100], "Camera": {}})");
    SpawnBoth();
    const auto angle = [&] {
        const Ref<Transform> eye = Girl()->GetTransform()->Find("Body/Torso/Head/Skull/EyeL");
        return eye->GetComponent<Renderer>()->GetMaterial()->GetFloat(SightController::RotationAngleMaterialPropertyId);
    };
    const Vector3 eyes = Girl()->GetTransform()->Find("Body/Torso/Head/Skull/EyesCenter")->Position();
    const auto input = ServicesHub::Instance()->Input();
    // Five units above the eyes. No frame is run between the event and the check, so the eyes must
    // turn while the event is being raised.
    input->OnDrag.Raise({Vector2(Camera::Main()->WorldToScreenPoint(eyes + Vector3(0, 5, 0)))});
    EXPECT_NEAR(angle(), 270, 1);
    input->OnDrag.Raise({Vector2(Camera::Main()->WorldToScreenPoint(eyes + Vector3(5, 0, 0)))});
    EXPECT_NEAR(angle(), 180, 1) << "she faces left, and the finger is on her right";
    input->OnDragEnd.Raise({});
    // Ending the drag puts the angle back to exactly 0, not to the last direction.
    EXPECT_EQ(angle(), 0);
}

}  // namespace
