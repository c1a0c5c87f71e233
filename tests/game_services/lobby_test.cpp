/*
 * Shows the menu's lobby again and again and checks who stands in it. Make creates the lobby from
 * its template and Show activates, initialises and runs it for a frame, so a test can change the
 * player's data between the two or between visits. What the lobby displays follows the skins and
 * the level held by the player data service. A last test, without the fixture, compares earned
 * trophies with those the lobby has caught up with.
 */
#include "game_services/lobby/lobby.h"
#include "advertising/manager/ad_rules.h"
#include "app/register_types.h"
#include "game_services/data/data_hub.h"
#include "game_services/meta/trophies_service.h"
#include "game_services/services_hub.h"
#include "level_world/characters/character.h"
#include "level_world/characters/pets/pet.h"
#include "support/engine_test.h"

namespace {

using namespace Kestro::Services;

// Changes made through this reference are what the lobby reads on its next Show.
Ref<Skins> EquippedSkins() {
    return ServicesHub::Instance()->PlayerDataService()->Skins();
}

/// The menu's lobby, made from its template as the menu makes it.
class LobbyTest : public EngineTest {
protected:
    LobbyTest() {
        App::RegisterAllTypes(Types());
        EquippedSkins()->SetPet(PetType::Parrot);
    }

    void Make() {
        lobby = Instantiate(Assets().LoadTemplate<Lobby>("Templates/Lobby/MenuLobby"));
        root = lobby->GetTransform()->Find("CharacterRoot");
    }

    void Show() {
        lobby->GetObject()->SetActive(true);
        // Called on every visit, not just the first, so Initialize has to cope with a character
        // and a pet that are already there.
        lobby->Initialize(PlumberSkinType::None);
        RunFrames();
    }

    Ref<Character> ShownCharacter() const { return root->GetComponentInChildren<Character>(); }
    // Inactive pets count too, so 0 means that the pet is gone and not merely hidden.
    std::size_t PetCount() const { return root->GetComponentsInChildren<Pet>(true).size(); }

    Ref<Lobby> lobby;
    Ref<Transform> root;
};

TEST_F(LobbyTest, ThePlumberStandsOnTheRugWithThePet) {
    Make();
    Show();
    ASSERT_TRUE(ShownCharacter());
    EXPECT_EQ(ShownCharacter()->GetTransform()->Parent(), root);
    EXPECT_EQ(PetCount(), 1u);
    EXPECT_FALSE(ServicesHub::Instance()->PlayerDataService()->IsFirstPetAppiaringInLobby());
}

TEST_F(LobbyTest, ASecondVisitKeepsTheCharacterAndFollowsThePet) {
    Make();
    Show();
    const Ref<Character> plumber = ShownCharacter();
    lobby->GetObject()->SetActive(false);

    // The pet changes while the lobby is hidden, and the next Show has to notice it.
    EquippedSkins()->SetPet(PetType::None);
    Show();
    // The same object as before: a second visit must neither rebuild the plumber nor add another.
    EXPECT_EQ(ShownCharacter(), plumber);
    EXPECT_EQ(PetCount(), 0u);

    lobby->GetObject()->SetActive(false);
    EquippedSkins()->SetPet(PetType::Parrot);
    Show();
    EXPECT_EQ(ShownCharacter(), plumber);
    EXPECT_EQ(PetCount(), 1u) << "the pet that was taken away comes back";
}

TEST_F(LobbyTest, DisposeTakesTheCharacterAndThePetAway) {
    Make();
    Show();
    lobby->Dispose();
    RunFrames();
    EXPECT_FALSE(ShownCharacter());
    EXPECT_EQ(PetCount(), 0u);
    // A disposed lobby can be used again, and showing it brings back exactly one pet.
    Show();
    EXPECT_TRUE(ShownCharacter());
    EXPECT_EQ(PetCount(), 1u);
}

TEST_F(LobbyTest, TheAdvertisingBoardShowsFromItsLevelOn) {
    const int firstLevel = DataHub::Instance()->AdvertisingData()->MinLevelForGadsmeBannerShowing();
    const auto player = ServicesHub::Instance()->PlayerDataService();
    // If the first level were 5, the player's level 5 would have index 4 and hide the board, and
    // level 6 with index 5 would show it.
    player->SetCurrentLevel(firstLevel);  // the global index is one less
    Make();
    const Ref<SceneObject> board = lobby->GetTransform()->Find("AdBoard")->GetObject();
    EXPECT_FALSE(board->ActiveSelf());
    // Switching the lobby off and on is enough to judge the level anew; Initialize is not called
    // in this test.
    lobby->GetObject()->SetActive(false);
    player->SetCurrentLevel(firstLevel + 1);
    lobby->GetObject()->SetActive(true);
    EXPECT_TRUE(board->ActiveSelf());
}

TEST(TrophiesServiceTest, TheLobbyCatchesUpWithTheEarnedLevel) {
    // Without the fixture the test needs a runtime of its own, and it must exist before the hub is
    // first used.
    Runtime runtime;
    TrophiesServiceImpl trophies(ServicesHub::Instance()->PrefsService());
    trophies.IncrementLevelTrophy(TrophyType::Boss_Safe);
    trophies.IncrementLevelTrophy(TrophyType::Boss_Safe);
    EXPECT_EQ(trophies.GetLevelTrophy(TrophyType::Boss_Safe), 2);
    // Earning raises one count and leaves the lobby's behind until EqualizeLevelTrophy copies it
    // over.
    EXPECT_EQ(trophies.GetLevelTrophyInLobby(TrophyType::Boss_Safe), 0);
    EXPECT_EQ(trophies.GetLevelTrophy(TrophyType::Boss_Phone), 0);

    trophies.EqualizeLevelTrophy(TrophyType::Boss_Safe);
    EXPECT_EQ(trophies.GetLevelTrophyInLobby(TrophyType::Boss_Safe), 2);
    EXPECT_EQ(ServicesHub::Instance()->PrefsService()->GetInt("boss_safe_in_lobby"), 2);
    EXPECT_FALSE(trophies.IsMaxLevelInLobby(TrophyType::Boss_Safe));
    // The third step is the last. Level 4 therefore has no template below, which is a missing key,
    // whereas None is no trophy at all and out of range.
    trophies.IncrementLevelTrophy(TrophyType::Boss_Safe);
    trophies.EqualizeLevelTrophy(TrophyType::Boss_Safe);
    EXPECT_TRUE(trophies.IsMaxLevelInLobby(TrophyType::Boss_Safe));

    EXPECT_THROW(trophies.GetLevelTrophy(TrophyType::None), OutOfRangeError);
    EXPECT_THROW(trophies.GetTemplateTrophy(TrophyType::None, 1), OutOfRangeError);
    EXPECT_THROW(trophies.GetTemplateTrophy(TrophyType::Boss_Safe, 4), KeyNotFoundError);
}

}  // namespace
