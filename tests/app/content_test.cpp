/*
 * Loads the game's whole content and checks that what it refers to exists: files, texts, effects
 * and sounds. The tests walk the asset list or the values of an enumeration, so new files and new
 * enumerators are covered without a change here. Templates are instantiated and their components'
 * registered fields are read through the type registry to find text and sound keys. SoundKeyTest
 * adds a real sound manager to the same fixture and plays each key through it.
 */
#include "app/register_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "engine/ui/localization/localized_string.h"
#include "game_services/assets/asset_services.h"
#include "game_services/assets/vfx_asset_service.h"
#include "game_services/services_hub.h"
#include "game_services/sound/music_manager.h"
#include "game_services/sound/sound_manager.h"
#include "level_world/characters/states/state_sound_keys.h"
#include "level_world/objects/level_object_destruction_handler.h"
#include "level_world/sand_liquid/liquid_container.h"
#include "level_world/widgets/ui_sounds.h"
#include "puzzle/pipes/water_effect_controller.h"
#include "support/engine_test.h"

namespace {

struct ContentTest : EngineTest {
    ContentTest() { App::RegisterAllTypes(Types()); }

    // Picks the check by extension and answers whether the file gave something usable. A file
    // "a/b.json" is split into the path "a/b", which the loaders take, and the extension ".json";
    // ReadFile alone takes the full name.
    static bool Load(const std::filesystem::path& file, const Ref<Transform>& shelf) {
        const std::string path = std::filesystem::path(file).replace_extension();
        const std::string extension = file.extension();
        if (extension == ".svg" || extension == ".png") return Assets().Load<Texture>(path) != nullptr;
        if (extension == ".ogg") return Assets().Load<AudioClip>(path) != nullptr;
        if (extension == ".glsl" || extension == ".txt") return Assets().ReadFile(file).has_value();
        // An unknown extension counts as a failure, so a new kind of file needs its own branch
        // here.
        if (extension != ".json") return false;
        if (path.starts_with("Texts/")) return Assets().ReadJson(path)->IsMap();
        // A JSON file is tried as an asset first. A null result means that it is no asset, and it
        // must then work as a template.
        if (const auto asset = Assets().Load<Asset>(path)) return Builds(*asset);
        return Instantiate(Assets().LoadTemplate(path), shelf) != nullptr;
    }

    /// A model's recipe is read when it loads but only built when drawn: build it here, so that its faults show.
    static bool Builds(const Asset& asset) {
        const auto* mesh = dynamic_cast<const Mesh*>(&asset);
        // Assets other than meshes pass without a further look, while a mesh must come to at least
        // one triangle.
        return !mesh || mesh->TriangleCount() > 0;
    }
};

TEST_F(ContentTest, EveryFileLoadsAndEveryTemplateInstantiates) {
    // The copies hang under an inactive parent, so they are built without being active in the
    // scene.
    const Ref<SceneObject> shelf = Spawn(R"({"active": false})");
    for (const std::string& file : Assets().ListFiles()) {
        // The inner check reports a file that gives nothing and the outer one a file that throws.
        // Neither ends the loop, so one run names every bad file.
        EXPECT_NO_THROW(EXPECT_TRUE(Load(file, shelf->GetTransform())) << file) << file;
    }
    // Catches faults that were only logged while the load itself still returned something.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(ContentTest, EveryTextThatContentNamesIsInItsTable) {
    const auto expectKnown = [](const LocalizedString& text, std::string_view where) {
        // An empty text names no entry, so there is nothing to look up.
        if (text.IsEmpty()) return;
        EXPECT_TRUE(Texts().Find(text.key, text.table)) << text.table << "/" << text.key << " in " << where;
    };
    const auto expectFieldsKnown = [&](const Object& object, std::string_view where) {
        // typeid on the reference gives the object's concrete class, so the fields read below are
        // those of the derived type and not of Object.
        const TypeInfo* type = Types().Find(typeid(object));
        if (!type) return;  // an engine type that content does not name
        for (const Field& field : type->fields(object).fields) {
            // As yields null for a field of another type. A field is examined if it is itself a
            // LocalizedString or a vector of them.
            if (const auto* text = field.As<LocalizedString>()) expectKnown(*text, where);
            if (const auto* texts = field.As<std::vector<LocalizedString>>()) {
                for (const LocalizedString& text : *texts) expectKnown(text, where);
            }
        }
    };
    const Ref<SceneObject> shelf = Spawn(R"({"active": false})");
    for (const std::string& file : Assets().ListFiles()) {
        const std::string path = std::filesystem::path(file).replace_extension();
        // The files under Texts/ are the tables that the keys are looked up in, so they are not
        // searched for keys themselves.
        if (!file.ends_with(".json") || path.starts_with("Texts/")) continue;
        if (const auto asset = Assets().Load<Asset>(path)) {
            expectFieldsKnown(*asset, path);
            continue;
        }
        if (!path.starts_with("Templates/")) continue;
        const Ref<SceneObject> copy = Instantiate(Assets().LoadTemplate(path), shelf->GetTransform());
        for (const Ref<Component>& component : copy->GetComponentsInChildren<Component>(true)) {
            expectFieldsKnown(*component, path);
        }
        // Each copy goes before the next template is built, so the copies do not pile up under the
        // shelf.
        DestroyImmediate(copy);
    }
    // The texts that the start-up's failure popup shows, which no template names.
    for (const char* key : {"start_failed_title", "start_failed_message"}) expectKnown({key}, "the start-up");
}

TEST_F(ContentTest, EveryEffectThatTheGameBuildsFromAnEnumerationHasATemplate) {
    using Drennick::Pipes::LiquidType;
    using namespace Kestro::Services;
    const Ref<VFXAssetService> effects = ServicesHub::Instance()->AssetServices()->VFXService();
    for (const LiquidType liquid : EnumValues<LiquidType>()) {
        // Stands before the check for None because a connect effect is expected for None as well,
        // unlike the icon and the water effects below.
        EXPECT_TRUE(effects->LoadConnectEffect(liquid)) << EnumName(liquid);
        if (liquid == LiquidType::None) continue;
        EXPECT_TRUE(effects->LoadLiquidIcon(liquid)) << EnumName(liquid);
        for (const ConnectorEffectType end : EnumValues<ConnectorEffectType>()) {
            // Every pairing of a liquid with a connector end other than None needs its own effect.
            if (end != ConnectorEffectType::None) {
                EXPECT_TRUE(effects->LoadWaterEffect(liquid, end)) << EnumName(end) << " " << EnumName(liquid);
            }
        }
    }
    // A character's end: the bath's bubbles, or the flames of a fire.
    for (const LiquidType liquid : {LiquidType::None, LiquidType::Fire}) {
        EXPECT_TRUE(effects->LoadFinalCharacterEffect(liquid)) << EnumName(liquid);
    }
    // No part of the game asks for these.
    const std::set<VFXEffectType> unasked{VFXEffectType::None, VFXEffectType::Finish_Gasoline_Car_Flipped,
                                          VFXEffectType::Finish_Gasoline_LuxuryCar_Flipped,
                                          VFXEffectType::Connector_Preview_Connection, VFXEffectType::Ui_Hammers};
    for (const VFXEffectType effect : EnumValues<VFXEffectType>()) {
        // An enumerator added later is demanded here unless it is also listed in unasked.
        if (unasked.contains(effect)) continue;
        EXPECT_TRUE(effects->LoadVFXEffect(effect)) << EnumName(effect);
    }
}

/// Plays sounds through the game's own sound manager, which throws for a key that it lacks or that has no clip.
struct SoundKeyTest : ContentTest {
    // Turns an exception into a recorded failure that names the key's origin, so one bad key does
    // not hide those after it.
    void ExpectResolves(const std::string& key, std::string_view where) {
        try {
            EXPECT_TRUE(manager->Play(key)) << key << " in " << where;
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what() << " in " << where;
        }
        RunFrames();
    }

    // The base constructor has finished when this member is initialised, so the types are already
    // registered when the template is instantiated.
    const Ref<Kestro::Services::SoundManager> manager =
        Instantiate(Assets().LoadTemplate<Kestro::Services::SoundManager>("Templates/System/SoundManager"));
};

TEST_F(SoundKeyTest, EverySoundThatTheCodeNamesOrBuildsFromAnEnumerationHasAClip) {
    using namespace Drennick;
    for (const StateSoundKeys voice : EnumValues<StateSoundKeys>()) {
        if (voice != StateSoundKeys::None) ExpectResolves(EnumName(voice), "the voices");
    }
    // None is not skipped here: both SoundOf functions must give a playable key for it too.
    for (const Pipes::LiquidType liquid : EnumValues<Pipes::LiquidType>()) {
        ExpectResolves(Pipes::WaterEffectController::SoundOf(liquid), "the pipes' liquids");
        ExpectResolves(LiquidContainer::SoundOf(liquid), "the free liquids");
    }
    for (const ObjectType breakable : EnumValues<ObjectType>()) {
        // A null result means that the type has no breaking sound, and the type is passed over.
        if (const char* sound = LevelObjectDestructionHandler::BreakSound(breakable)) ExpectResolves(sound, "breaking");
    }
    for (const char* glue : {Sounds::ButtonSound::clickSound, Sounds::PopupSound::showSound,
                             Sounds::PopupSound::hideSound, Sounds::ShopSoundsController::respawnSound}) {
        ExpectResolves(glue, "buttons, popups and the shop");
    }
    // Every music state's track is played once and paused when the music manager is made.
    EXPECT_NO_THROW(Kestro::Services::MusicManager music(Kestro::Services::ServicesHub::Instance()->Sounds()));
}

TEST_F(SoundKeyTest, EverySoundThatContentNamesHasAClip) {
    // Fields that name a sound by key alone. A key that comes with its own clip is registered when first played.
    const std::set<std::string_view> keyFields{
        "soundKey",          "customSoundKey",       "randomSounds",      "soundsList",         "digSounds",
        "specialSoundStart", "specialSoundComplete", "connectSoundsMale", "connectSoundsFemale"};
    const Ref<SceneObject> shelf = Spawn(R"({"active": false})");
    for (const std::string& file : Assets().ListFiles("Templates")) {
        const std::string path = std::filesystem::path(file).replace_extension();
        // Loading as an Asset succeeds for files that are no templates, and those have no
        // components to search.
        if (!file.ends_with(".json") || Assets().Load<Asset>(path)) continue;
        const Ref<SceneObject> copy = Instantiate(Assets().LoadTemplate(path), shelf->GetTransform());
        for (const Ref<Component>& component : copy->GetComponentsInChildren<Component>(true)) {
            const TypeInfo* type = Types().Find(typeid(*component));
            if (!type) continue;  // an engine type that content does not name
            for (const Field& field : type->fields(*component).fields) {
                // Fields are chosen by their name, whatever component they belong to. A new field
                // that names a sound by key has to be added to keyFields to be checked.
                if (!keyFields.contains(field.name)) continue;
                // An empty single key means no sound and is skipped, whereas each entry of a list
                // must resolve.
                if (const auto* key = field.As<std::string>(); key && !key->empty()) ExpectResolves(*key, path);
                if (const auto* keys = field.As<std::vector<std::string>>()) {
                    for (const std::string& key : *keys) ExpectResolves(key, path);
                }
            }
        }
        DestroyImmediate(copy);
    }
}

}  // namespace
