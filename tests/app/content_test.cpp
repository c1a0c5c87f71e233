#include "app/register_types.h"
#include "engine/audio/audio_clip.h"
#include "engine/render/mesh.h"
#include "engine/render/shader.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace {

struct ContentTest : EngineTest {
    ContentTest() { App::RegisterAllTypes(Types()); }

    static bool Load(const std::filesystem::path& file, const Ref<Transform>& shelf) {
        const std::string path = std::filesystem::path(file).replace_extension();
        const std::string extension = file.extension();
        if (extension == ".svg" || extension == ".png") return Assets().Load<Texture>(path) != nullptr;
        if (extension == ".ogg") return Assets().Load<AudioClip>(path) != nullptr;
        if (extension == ".glsl" || extension == ".txt") return Assets().ReadFile(file).has_value();
        if (extension != ".json") return false;
        if (path.starts_with("Texts/")) return Assets().ReadJson(path)->IsMap();
        if (const auto asset = Assets().Load<Asset>(path)) return Builds(*asset);
        return Instantiate(Assets().LoadTemplate(path), shelf) != nullptr;
    }

    /// A model's recipe is read when it loads but only built when drawn: build it here, so that its faults show.
    static bool Builds(const Asset& asset) {
        const auto* mesh = dynamic_cast<const Mesh*>(&asset);
        return !mesh || mesh->TriangleCount() > 0;
    }
};

TEST_F(ContentTest, EveryFileLoadsAndEveryTemplateInstantiates) {
    const Ref<SceneObject> shelf = Spawn(R"({"active": false})");
    for (const std::string& file : Assets().ListFiles()) {
        EXPECT_NO_THROW(EXPECT_TRUE(Load(file, shelf->GetTransform())) << file) << file;
    }
    EXPECT_EQ(Log::ErrorCount(), 0);
}

}  // namespace
