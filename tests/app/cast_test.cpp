/*
 * Spawns a character for each plumber skin and room skin except None, and compares its animation
 * records with its animator's controller in both directions. Triggers that the controller's
 * conditions test must be names of AnimTrigger, and triggers that the records fire must be tested
 * by some condition. ExpectPlayable does this for one skin, with Heard giving the controller's
 * side and Fired the records' side.
 */
#include <set>

#include "app/register_types.h"
#include "engine/animation/animator.h"
#include "level_world/characters/characters_data.h"
#include "support/engine_test.h"

namespace {

using Drennick::Characters::CharacterStates::CharacterAnimationData;
using Kestro::Services::PlumberSkinType;
using Kestro::Services::SpeciallRoomSkinType;

/// The content's own cast, as the level kinds and the menus meet it.
struct CastTest : EngineTest {
    CastTest() { App::RegisterAllTypes(Types()); }

    static std::shared_ptr<CharactersData> Data() {
        return Assets().Load<CharactersData>("Data/Characters/Data_Characters");
    }

    /// The triggers that lead into a state of the controller.
    static std::set<std::string> Heard(const AnimatorController& controller) {
        std::set<std::string> triggers;
        for (const auto& [name, state] : controller.States()) {
            // A trigger counts as heard if it occurs in any test of any alternative, even where
            // other tests must hold with it.
            for (const AnimatorCondition& condition : state.on.alternatives) {
                for (const AnimatorCondition::Test& test : condition.tests) triggers.insert(test.parameter);
            }
        }
        return triggers;
    }

    // Joins a record's three sources of triggers and drops the unset ones: a sequence {A, None}, a
    // random list {B} and a single None give {A, B}.
    static std::vector<AnimTrigger> Fired(const CharacterAnimationData::StateData& record) {
        std::vector<AnimTrigger> fired = record.animTriggersSequence;
        fired.insert(fired.end(), record.animTriggersRandom.begin(), record.animTriggersRandom.end());
        fired.push_back(record.animTrigger);
        std::erase(fired, AnimTrigger::None);
        return fired;
    }

    /// A spawned copy, so that its look is set as in a level.
    void ExpectPlayable(const Ref<Character>& original, const std::string& name, bool isSkin) {
        // A failed ASSERT leaves only this method, so the test's loops still go on to the next
        // skin.
        ASSERT_TRUE(original) << name;
        const Ref<Character> character = Instantiate(original->GetObject())->GetComponent<Character>();
        const auto& records = character->StatesAnimData();
        ASSERT_TRUE(records) << name;
        EXPECT_TRUE(records->stateDatas.Contains(CharactersState::LevelStart)) << name;
        EXPECT_TRUE(Data()->GetEmotionSettingsByCharacter(character->GetCharacterType())) << name;
        // Lobby data must be there for a plumber skin and must be missing for a room character.
        EXPECT_EQ(character->LobbyData() != nullptr, isSkin) << name;

        const Ref<Animator> animator = character->GetComponentInChildren<Animator>(true);
        ASSERT_TRUE(animator && animator->Controller()) << name;
        const std::set<std::string> heard = Heard(*animator->Controller());
        for (const std::string& trigger : heard)
            EXPECT_TRUE(ParseEnum<AnimTrigger>(trigger)) << name << ": " << trigger;
        for (const auto& [state, record] : records->stateDatas) {
            for (AnimTrigger trigger : Fired(record)) {
                // A fired trigger that no condition tests would lead into no state, and the
                // character would keep its old pose.
                EXPECT_TRUE(heard.contains(EnumName(trigger)))
                    << name << " " << EnumName(state) << ": " << EnumName(trigger);
            }
        }
        Destroy(character->GetObject());
    }
};

TEST_F(CastTest, EverySkinAndRoomCharacterIsItsOwnAndPlaysEveryStateItsRecordsAskFor) {
    for (PlumberSkinType skin : EnumValues<PlumberSkinType>()) {
        if (skin != PlumberSkinType::None)
            ExpectPlayable(Data()->GetCharacterTemplateByType(skin), EnumName(skin), true);
    }
    for (SpeciallRoomSkinType skin : EnumValues<SpeciallRoomSkinType>()) {
        if (skin != SpeciallRoomSkinType::None) {
            ExpectPlayable(Data()->GetCharacterTemplateByType(skin), EnumName(skin), false);
        }
    }
    EXPECT_FALSE(WasLogged("stands in"));  // No skin fell back to the plumber's character.
}

}  // namespace
