/*
 * Checks how objects in a scene take on the look of a theme: connectors, a hose and a floor. Each
 * test spawns an object, calls SetThemeValues or OnShadowClick on its ThemeInfluencedObject, and
 * compares its renderer with the theme's data from the hub. Results land in two places: connectors
 * get their outline values as properties of the renderer, while the hose gets its colours in its
 * material. The tests read from the matching place.
 */
#include "app/register_types.h"
#include "engine/render/renderer.h"
#include "game_services/data/data_hub.h"
#include "game_services/themes/theme_influenced_object.h"
#include "game_services/themes/themes_data.h"
#include "support/engine_test.h"

namespace Kestro::Services {
namespace {

constexpr PropertyId outlineColor{"_OutlineColor"};
constexpr PropertyId outlineRange{"_OutlineRange"};

class ThemesTest : public EngineTest {
protected:
    ThemesTest() { App::RegisterAllTypes(Types()); }

    Ref<ThemeInfluencedObject> SpawnConnector(bool isNoMaterial) {
        const Ref<SceneObject> connector = Spawn(fmt::format(
            R"({{"MeshRenderer": {{"mesh": {{"solids": [{{"box": [1, 1, 1]}}]}}}}, "HoseConnectorTweener": {{}},
                "ThemeInfluencedObject": {{"type": "Connector", "isNoMaterial": {}}}}})",
            isNoMaterial));
        return connector->GetComponent<ThemeInfluencedObject>();
    }

    std::shared_ptr<ThemeInfo> Second() {
        return DataHub::Instance()->ThemesData()->GetThemeInfoByType(ThemeType::Second);
    }
};

TEST_F(ThemesTest, AConnectorIsRestyledThroughItsTweenerUnlessItKeepsItsOwnMaterial) {
    // The flag governs the material alone. The outline colour is expected to change in both cases.
    for (const bool isNoMaterial : {false, true}) {
        const Ref<ThemeInfluencedObject> connector = SpawnConnector(isNoMaterial);
        const Ref<Renderer> renderer = connector->GetComponent<Renderer>();
        // Taken before the theme is applied, since afterwards the renderer may already hold the
        // theme's material and the comparison would prove nothing.
        const std::shared_ptr<Material> own = renderer->SharedMaterial();
        connector->SetThemeValues(ThemeType::Second);

        EXPECT_EQ(renderer->SharedMaterial(), isNoMaterial ? own : Second()->connectorsMaterial) << isNoMaterial;
        EXPECT_EQ(renderer->Properties().GetColor(outlineColor), Second()->pipeShadowColor) << isNoMaterial;
    }
}

TEST_F(ThemesTest, AConnectorsShadowGoesOffAndComesBackAtItsMaterialsOffset) {
    const Ref<ThemeInfluencedObject> connector = SpawnConnector(false);
    const Ref<Renderer> renderer = connector->GetComponent<Renderer>();
    // The offset is written to the shared material, while the checks read the renderer's own
    // properties. Getting 0.3 back therefore shows that it was fetched from the material and not
    // from a constant.
    renderer->SharedMaterial()->SetFloat(outlineRange, 0.3f);

    // True switches the shadow off by setting the outline range to 0, and false brings it back.
    connector->OnShadowClick(true);
    EXPECT_EQ(renderer->Properties().GetFloat(outlineRange), 0);
    connector->OnShadowClick(false);
    EXPECT_FLOAT_EQ(renderer->Properties().GetFloat(outlineRange), 0.3f);
}

TEST_F(ThemesTest, AHoseTakesItsThemesColoursInTheParametersItsShaderDraws) {
    const Ref<SceneObject> hose = Instantiate(Assets().LoadTemplate("Templates/Puzzle/Hoses/Hose"));
    RunFrames();
    hose->GetComponent<ThemeInfluencedObject>()->SetThemeValues(ThemeType::Second);

    const std::shared_ptr<Material> material = hose->GetComponent<Renderer>()->SharedMaterial();
    const std::pair<PropertyId, Color> expected[] = {
        {PropertyId{"_Color1"}, Second()->hoseColor},
        {PropertyId{"_Color2"}, Second()->hoseSecondColor},
        {outlineColor, Second()->hoseOutlineColor},
        {PropertyId{"_ShadowColor"}, Second()->hoseShadowColor},
    };
    for (const auto& [id, color] : expected) {
        // A material can hold a colour under an id that its shader does not use, and the equality
        // below would still pass. This check ties each id to a property the shader declares.
        EXPECT_TRUE(material->GetShader()->Defaults().HasProperty(id)) << "the hose's shader does not draw it";
        EXPECT_EQ(material->GetColor(id), color);
    }
}

TEST_F(ThemesTest, AThemeWithoutItsDataIsLoggedAndChangesNothing) {
    const Ref<ThemeInfluencedObject> floor =
        Spawn(
            R"({"MeshRenderer": {"mesh": {"solids": [{"box": [1, 1, 1]}]}}, "ThemeInfluencedObject": {"type": "Floor"}})")
            ->GetComponent<ThemeInfluencedObject>();
    const Ref<Renderer> renderer = floor->GetComponent<Renderer>();
    const std::shared_ptr<Material> own = renderer->SharedMaterial();

    // Ninth has no theme data, so the floor keeps its material. Applying Second afterwards shows
    // that the failed attempt leaves the object able to take a theme.
    floor->SetThemeValues(ThemeType::Ninth);
    EXPECT_TRUE(WasLogged("No theme asset found: Ninth"));
    EXPECT_EQ(renderer->SharedMaterial(), own);
    floor->SetThemeValues(ThemeType::Second);
    EXPECT_EQ(renderer->SharedMaterial(), Second()->floorMaterial);
}

}  // namespace
}  // namespace Kestro::Services
