/*
 * Checks how a PetController shows the equipped pet under an owner: where it sits, when it is
 * replaced and how it moves. The choice of pet lives in the shared player data, so tests set it
 * there and then build a controller or call UpdateSkin. Pets are found again by searching below
 * the owner, usually after a frame that lets removed ones go. The last test uses the same fixture
 * for a screen that keeps one plumber.
 */
#include "app/register_types.h"
#include "builder/ambience/builder_character_animations.h"
#include "game_services/data/data_hub.h"
#include "game_services/services_hub.h"
#include "level_world/characters/character.h"
#include "level_world/characters/meta/meta_characters_controller.h"
#include "level_world/characters/pets/pet.h"
#include "level_world/characters/pets/pet_controller.h"
#include "support/engine_test.h"

namespace {

using Kestro::Services::PetType;
using Kestro::Services::ServicesHub;
using PetPlace = PetsData::PetPlace;

/// An owner at a known place, with the parrot equipped.
class PetsTest : public EngineTest {
protected:
    // The parrot is equipped before a test builds its controller, because the constructor already
    // creates the pet. The owner is away from the origin, so a mix-up of local and world positions
    // would show.
    PetsTest() {
        App::RegisterAllTypes(Types());
        owner = Spawn(R"({"position": [2, -3, 0]})")->GetTransform();
        Equip(PetType::Parrot);
    }

    static void Equip(PetType pet) { ServicesHub::Instance()->PlayerDataService()->Skins()->SetPet(pet); }
    // Counts inactive pets too, and those of all controllers on this owner, so a leftover pet from
    // an earlier controller would be seen.
    std::vector<Ref<Pet>> Pets() const { return owner->GetComponentsInChildren<Pet>(true); }

    Ref<Transform> owner;
};

TEST_F(PetsTest, EachPlaceHasItsOwnOffsetAndScale) {
    for (const PetPlace place : {PetPlace::Lobby, PetPlace::Level, PetPlace::Shop, PetPlace::PowerMeter}) {
        const auto data = Kestro::Services::DataHub::Instance()->Pets();
        EXPECT_GT(data->GetScaleByPlace(place), 0) << EnumName(place);
        PetController controller(owner, place);
        ASSERT_EQ(Pets().size(), 1u) << EnumName(place);
        const Ref<Transform> pet = Pets()[0]->GetTransform();
        EXPECT_EQ(pet->Parent(), owner);
        EXPECT_EQ(pet->LocalPosition(), data->GetPetOffsetByPlace(place)) << EnumName(place);
        // The shop pet is mirrored: a scale of 0.5 would become (-0.5, 0.5, 0.5).
        const float mirrored = place == PetPlace::Shop ? -1.0f : 1.0f;
        EXPECT_EQ(pet->LocalScale(), data->GetScaleByPlace(place) * Vector3(mirrored, 1, 1)) << EnumName(place);
        controller.Dispose();
        // Without this frame the disposed pet could still be found, and the next place would count
        // two.
        RunFrames();
    }
}

TEST_F(PetsTest, TheSamePetIsKeptAndAnotherReplacesIt) {
    PetController controller(owner, PetPlace::Shop);
    const Ref<Pet> first = Pets().at(0);
    // The result tells whether the pet was changed. Here the same one is equipped, so the answer
    // is false and the object stays alive.
    EXPECT_FALSE(controller.UpdateSkin(false));
    RunFrames();
    EXPECT_TRUE(first);

    Equip(PetType::Dove);
    EXPECT_TRUE(controller.UpdateSkin(false));
    RunFrames();
    EXPECT_FALSE(first);
    ASSERT_EQ(Pets().size(), 1u);
    EXPECT_EQ(Pets()[0]->GetObject()->Name(), "Dove");
}

TEST_F(PetsTest, TheSamePetComesBackAfterItWasTakenAway) {
    PetController controller(owner, PetPlace::Lobby);
    controller.Dispose();
    RunFrames();
    EXPECT_TRUE(Pets().empty());
    // The parrot was equipped all along, yet this returns true: after Dispose there is no pet to
    // keep, so a new one is made and the controller can be used again.
    EXPECT_TRUE(controller.UpdateSkin(false));
    EXPECT_EQ(Pets().size(), 1u);
}

TEST_F(PetsTest, ALevelPetSitsBehindItsCharacterOnEitherSide) {
    const Vector3 offset = Kestro::Services::DataHub::Instance()->Pets()->GetPetOffsetByPlace(PetPlace::Level);
    PetController facingRight({owner, SpawnSide::Right}, PetPlace::Level);
    Ref<Transform> pet = Pets().at(0)->GetTransform();
    EXPECT_EQ(pet->LocalPosition(), offset);
    EXPECT_LT(pet->LocalScale().x, 0);
    facingRight.Dispose();
    // The pet from the right has to be gone first, or at(0) below could return it instead of the
    // new one.
    RunFrames();

    PetController facingLeft({owner, SpawnSide::Left}, PetPlace::Level);
    pet = Pets().at(0)->GetTransform();
    // The left side mirrors the offset in x alone, so (-1.5, 2, 0) would become (1.5, 2, 0), and
    // the sign of the scale turns with it.
    EXPECT_EQ(pet->LocalPosition(), offset * Vector3(-1, 1, 1));
    EXPECT_GT(pet->LocalScale().x, 0);
}

TEST_F(PetsTest, ALobbyPetHoversAroundItsSpotAndFlipsNowAndThen) {
    PetController controller(owner, PetPlace::Lobby);
    const Ref<Transform> pet = Pets().at(0)->GetTransform();
    const Vector3 spot = pet->Position();
    float farthest = 0;
    bool hasTurned = false;
    // Watches 480 frames one at a time, as a flip may begin and end between two distant looks.
    // Distance is measured in x and y, so depth has no part in it.
    for (int frame = 0; frame < 60 * 8; ++frame) {
        RunFrames();
        farthest = std::max(farthest, glm::distance(Vector2(pet->Position()), Vector2(spot)));
        hasTurned = hasTurned || std::abs(pet->EulerAngles().z) > 1;
    }
    EXPECT_GT(farthest, 0.3f) << "it never stays still";
    EXPECT_LT(farthest, 1.2f + 3.5f) << "the circle, a back-flip's lift and some overshoot";
    EXPECT_TRUE(hasTurned) << "a back-flip comes every few seconds";
}

TEST_F(PetsTest, WithoutAPetTheControllerShowsNothingAndDoesNothing) {
    Equip(PetType::None);
    PetController controller(owner, PetPlace::Lobby);
    EXPECT_TRUE(Pets().empty());
    EXPECT_FALSE(controller.UpdateSkin(false));
    // These calls have no expectation of their own; the test passes if they get through without a
    // pet.
    controller.PlayInitAnimation();
    controller.LookAt(Vector3(1));
    controller.Dispose();
}

}  // namespace

namespace {

TEST_F(PetsTest, AMetaScreenKeepsOnePlumberInTheEquippedSkin) {
    // The screen starts inactive, so nothing but the request for the animator can have made the
    // plumber.
    const Ref<SceneObject> screen =
        Spawn(R"({"active": false, "MetaCharactersController": {"currentMetaType": "ThreeItemsShop"}})");
    const auto controller = screen->GetComponent<MetaCharactersController>();
    const Ref<Animator> animator = controller->CurrentAnimator();
    ASSERT_TRUE(animator) << "asking for the animator before the screen shows makes the character";
    const Ref<Character> plumber = screen->GetComponentInChildren<Character>(true);
    ASSERT_TRUE(plumber);
    EXPECT_EQ(plumber->GetTransform()->LocalScale(), Vector3(0.13f));
    EXPECT_TRUE(animator->GetObject()->GetComponent<Modules::UiKit::Builder::JudgeAnimationEventSilencer>());

    screen->SetActive(true);
    // False means that no second character was made: showing the screen keeps the plumber and
    // animator from before.
    EXPECT_FALSE(controller->SpawnCharacter());
    EXPECT_EQ(controller->CurrentAnimator(), animator);
    EXPECT_EQ(screen->GetComponentsInChildren<Character>(true).size(), 1u);
}

}  // namespace
