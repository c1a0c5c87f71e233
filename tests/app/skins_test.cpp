/*
 * Instantiates the connector and pet skins that the data assets hand out, and checks their
 * structure, their triangle count and, for pets, that they move. ExpectConnector is run on the
 * movable and the static template of each connector type, while the pets are checked within their
 * test. The last test asks each item of the reward catalogue for its two icons and its preview
 * object. Each test walks an enumeration or the catalogue, so additions are checked too.
 */
#include "app/register_types.h"
#include "engine/animation/animator.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "level_world/characters/pets/pet.h"
#include "level_world/characters/pets/pets_data.h"
#include "puzzle/hoses/connectors_data.h"
#include "puzzle/hoses/hose_connector_mesh.h"
#include "puzzle/hoses/hose_connector_tweener.h"
#include "rewards/pool/custom_content_database.h"
#include "support/engine_test.h"

namespace {

using Drennick::ConnectorsData;
using Drennick::Pipes::HoseConnectorMesh;
using Drennick::Pipes::HoseConnectorTweener;
using Kestro::Services::ConnectorType;
using Kestro::Services::PetType;

/// What a skin may cost to draw, in triangles, so that a level with its hoses and a pet stays within its budget.
constexpr int connectorTriangles = 2500;
// This limit and the one above are inclusive and hold for a whole skin, not for each mesh.
constexpr int petTriangles = 3500;

/// The connector and pet skins, as the pipes, the lobby, the previews and the reward screens meet them.
struct SkinsTest : EngineTest {
    SkinsTest() { App::RegisterAllTypes(Types()); }

    // Adds up all meshes below the skin's root. Two renderers of 1200 and 1300 triangles give
    // 2500, which a connector may just have; a renderer without a mesh adds nothing.
    static int Triangles(const Ref<SceneObject>& skin) {
        int triangles = 0;
        for (const Ref<MeshRenderer>& renderer : skin->GetComponentsInChildren<MeshRenderer>(true)) {
            if (renderer->GetMesh()) triangles += renderer->GetMesh()->TriangleCount();
        }
        return triangles;
    }

    // Takes the world matrix of each part below the root, so that two calls on an unchanged
    // hierarchy can be compared part by part.
    static std::vector<Matrix4> Poses(const Ref<Transform>& root) {
        std::vector<Matrix4> poses;
        for (const Ref<Transform>& part : root->GetComponentsInChildren<Transform>(true)) {
            poses.push_back(part->LocalToWorld());
        }
        return poses;
    }

    /// A connector skin is a root with a child mesh, which carries the highlight and the height.
    static void ExpectConnector(const Ref<SceneObject>& original, const std::string& name) {
        // These ASSERTs leave only this helper, so the calling loop goes on with the next
        // template.
        ASSERT_TRUE(original) << name;
        const Ref<SceneObject> skin = Instantiate(original);
        const Ref<MeshRenderer> mesh = skin->GetComponentInChildren<MeshRenderer>(true);
        ASSERT_TRUE(mesh && mesh->GetMesh()) << name;
        // The mesh must hang directly below the root, and the two components checked next must sit
        // on the mesh's object, not on the root.
        EXPECT_EQ(mesh->GetTransform()->Parent(), skin->GetTransform()) << name;
        EXPECT_TRUE(mesh->GetComponent<HoseConnectorTweener>()) << name;
        EXPECT_TRUE(mesh->GetComponent<HoseConnectorMesh>()) << name;
        EXPECT_LE(Triangles(skin), connectorTriangles) << name;
        Destroy(skin);
    }
};

TEST_F(SkinsTest, EveryConnectorSkinDressesBothEndsOfAHose) {
    const auto data = Assets().Load<ConnectorsData>("Data/Connectors/Data_Connectors");
    ASSERT_TRUE(data);
    for (ConnectorType skin : EnumValues<ConnectorType>()) {
        if (skin == ConnectorType::None) continue;
        ExpectConnector(data->GetMovableTemplateByType(skin), "Movable " + EnumName(skin));
        ExpectConnector(data->GetStaticTemplateByType(skin), "Static " + EnumName(skin));
    }
    // Faults that were logged while a skin was loaded or instantiated fail the test here, even if
    // the skin itself looked complete.
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(SkinsTest, EveryPetMovesOnItsOwnAndShowsInEveryPlace) {
    const auto data = Assets().Load<PetsData>("Data/Pets/Data_Pets");
    ASSERT_TRUE(data);
    for (PetsData::PetPlace place : EnumValues<PetsData::PetPlace>()) {
        if (place == PetsData::PetPlace::None) continue;
        // A scale of zero would make the pet invisible in that place.
        EXPECT_GT(data->GetScaleByPlace(place), 0) << EnumName(place);
    }
    for (PetType type : EnumValues<PetType>()) {
        if (type == PetType::None) continue;
        const std::string name = EnumName(type);
        const Ref<SceneObject> original = data->GetPetTemplateByType(type);
        // Unlike the ASSERTs in ExpectConnector, this one stands in the test body and ends the
        // whole test, so pets later in the enumeration go unchecked after a failure.
        ASSERT_TRUE(original) << name;
        const Ref<SceneObject> pet = Instantiate(original);
        EXPECT_TRUE(pet->GetComponent<Pet>()) << name;
        EXPECT_TRUE(pet->GetComponentInChildren<MeshRenderer>(true)) << name;  // Its shadow is taken off in the menus.
        const Ref<Animator> idle = pet->GetComponentInChildren<Animator>(true);
        ASSERT_TRUE(idle) << name;
        // The poses are taken before any time passes. One differing matrix among the animator's
        // parts is enough to count as movement after a tenth of a second.
        const std::vector<Matrix4> still = Poses(idle->GetTransform());
        RunFor(0.1f);
        EXPECT_NE(Poses(idle->GetTransform()), still) << name << " is never still";
        EXPECT_LE(Triangles(pet), petTriangles) << name;
        Destroy(pet);
    }
}

TEST_F(SkinsTest, EveryCatalogueItemHasItsIconsAndItsPreview) {
    const auto catalogue = Assets().Load<Kestro::Gui::CustomContentDatabase>("Data/Rewards/ContentDatabase");
    ASSERT_TRUE(catalogue);
    for (const auto& item : catalogue->Items()) {
        // The checks do not stop the loop, and the id in the message tells which item lacks
        // something.
        EXPECT_TRUE(item->GetIcon()) << item->Id();
        EXPECT_TRUE(item->GetInactiveIcon()) << item->Id();
        EXPECT_TRUE(item->GetPreviewObject()) << item->Id();
    }
}

}  // namespace
