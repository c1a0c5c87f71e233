/*
 * Drives the small components that turn interface events into sounds and haptics, and counts what
 * comes out. Each test spawns a component from JSON beside one shared sound manager, triggers it,
 * then compares the audio sources under that manager, or the haptic entries in the platform
 * journal, with the expected result. The counts run on through a test, so a later check builds on
 * the earlier ones or subtracts a count taken before.
 */
#include "app/register_types.h"
#include "framework/services.h"
#include "framework/services/statistics_manager.h"
#include "game_services/events/game_event_service.h"
#include "game_services/services_hub.h"
#include "game_services/sound/audio_source_wrapper.h"
#include "level_world/widgets/ui_sounds.h"
#include "platform/journal.h"
#include "support/engine_test.h"

namespace Drennick::Sounds {
namespace {

/// A sound manager that knows only the glue's own keys: any other key is an error.
constexpr const char* soundManager = R"({"SoundManager": {"audioSourceWrapperTemplate": "@Templates/System/Sound",
    "soundConfigs": {"ui_button_click": {"clip": "Sounds/button"}, "ui_popup_show": {"clip": "Sounds/popup_show"},
                     "ui_popup_hide": {"clip": "Sounds/popup_hide"},
                     "shop_object_respawn": {"clip": "Sounds/items_appear"}}}})";

struct SoundGlueTest : EngineTest {
    SoundGlueTest() {
        // Types are registered before the first Spawn, which finds components by their names in
        // the JSON.
        App::RegisterAllTypes(Types());
        using namespace Modules::General;
        Services::CreateService<IStatisticsManager, StatisticsManager>().AsSingleton();
        manager = Spawn(soundManager)->GetTransform();
    }

    // Counts the sources that exist now, not all that were ever started, so the number falls again
    // when a sound is taken away.
    int SoundsPlayed() const {
        return static_cast<int>(std::ranges::count_if(manager->Children(), [](const Ref<Transform>& child) {
            return bool(child->GetComponent<Kestro::Services::AudioSourceWrapper>());
        }));
    }

    // Lists the types of the haptics played so far, in the journal's order.
    static std::vector<std::string> Haptics() {
        std::vector<std::string> types;
        for (const auto& entry : Platform::Journal::Get().Entries("haptics", "play"))
            types.push_back(entry.Detail("type").AsText());
        return types;
    }

    Ref<Transform> manager;
};

TEST_F(SoundGlueTest, AButtonClicksByItsTypeAndTapsLightlyForAnyHaptic) {
    struct Case {
        const char* fields;
        int sounds;
        std::vector<std::string> haptics;
    };
    // The two feedbacks are independent: the click type decides the sound, and the haptic field
    // only whether there is a tap. HeavyImpact and Selection both come out as LightImpact, while
    // None gives no tap.
    const std::vector<Case> cases{
        {"{}", 1, {"LightImpact"}},
        {R"({"clickType": "Back", "haptic": "HeavyImpact"})", 1, {"LightImpact"}},
        {R"({"clickType": "Click", "haptic": "None"})", 1, {}},
        {R"({"clickType": "None", "haptic": "Selection"})", 0, {"LightImpact"}},
        {R"({"clickType": "None", "haptic": "None"})", 0, {}},
    };
    for (const Case& c : cases) {
        const int before = SoundsPlayed();
        const std::size_t hapticsBefore = Haptics().size();
        const Ref<ButtonSound> button =
            Spawn(fmt::format(R"({{"ButtonSound": {}}})", c.fields))->GetComponent<ButtonSound>();
        button->OnPointerClick({});
        EXPECT_EQ(SoundsPlayed() - before, c.sounds) << c.fields;
        // Kept in a variable because each call returns a new vector, and begin and end must belong
        // to the same one.
        const std::vector<std::string> haptics = Haptics();
        EXPECT_EQ(std::vector(haptics.begin() + static_cast<std::ptrdiff_t>(hapticsBefore), haptics.end()), c.haptics)
            << c.fields;
        RunFor(0.1f);  // Past the least gap between two haptics of a type.
    }
}

TEST_F(SoundGlueTest, PopupsWhooshAsTheyComeAndGoAndTheShopAsItsGridFills) {
    const Ref<SceneObject> popup = Spawn(R"({"PopupSound": {}})");
    EXPECT_EQ(SoundsPlayed(), 1);
    popup->SetActive(false);
    EXPECT_EQ(SoundsPlayed(), 2);
    popup->SetActive(true);
    EXPECT_EQ(SoundsPlayed(), 3) << "a popup is kept for its next show";

    const Ref<SceneObject> shop = Spawn(R"({"ShopSoundsController": {}})");
    const auto& gallery = Kestro::Services::ServicesHub::Instance()->GameEventService()->GalleryEvents();
    gallery.BeginGridItemsShow();
    EXPECT_EQ(SoundsPlayed(), 4);
    shop->SetActive(false);
    gallery.BeginGridItemsShow();
    EXPECT_EQ(SoundsPlayed(), 4) << "a hidden shop is silent";
}

TEST_F(SoundGlueTest, ASpecialItemsVoiceEndsWithItAndTheGameKnocksHeavily) {
    const Ref<SceneObject> item = Spawn(R"({"SpecialSoundPlayerForItem": {"isRandomSounds": true,
        "randomSounds": ["ui_popup_show", "ui_popup_hide"]}})");
    RunFrames(1);
    ASSERT_EQ(SoundsPlayed(), 1) << "one of its sounds, on its first frame";
    item->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(SoundsPlayed(), 0);
    item->SetActive(true);
    item->SetActive(false);  // Its sound has already gone.

    Spawn(R"({"GameVibrationController": {}})")->GetComponent<Vibrations::GameVibrationController>()->PlayVibration();
    // The whole journal is compared, so this also shows that the item's sounds brought no haptic.
    EXPECT_EQ(Haptics(), std::vector<std::string>{"HeavyImpact"});
}

}  // namespace
}  // namespace Drennick::Sounds
