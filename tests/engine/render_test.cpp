/*
 * Checks the path from a model recipe or picture file to the list of draws for one camera. Meshes
 * are decoded from JSON, put on renderers in the scene and gathered by Collect, and the tests read
 * the resulting items: which build of a mesh is drawn, in which queue and with how many indices. A
 * mesh can hand out coarser builds of itself through ForScreen, so many tests compare addresses to
 * tell builds apart. The rest cover file errors, camera conversions, materials, sorting,
 * visibility calls and trails.
 */
#include <unistd.h>

#include <fstream>
#include <limits>

#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/drawing.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class RenderTest : public EngineTest {
protected:
    // Decodes the recipe directly, so no asset file is involved.
    static std::shared_ptr<Mesh> Model(const std::string& json) {
        return Decode<std::shared_ptr<Mesh>>(DataValue::Parse(json));
    }

    /// Negative for a mesh that is inside out.
    static float Volume(const Mesh& mesh) {
        float volume = 0;
        const auto corner = [&](std::size_t i) { return mesh.Vertices().at(mesh.Triangles()[i]); };
        for (std::size_t i = 0; i < mesh.Triangles().size(); i += 3) {
            // Adds up the signed tetrahedra between the origin and each triangle. The sum is the
            // volume only if the surface is closed; a gap or a flipped face changes it.
            volume += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2))) / 6;
        }
        return volume;
    }

    // Builds a new list on each call, so changes to the scene show up in the next one.
    DrawList Collect() { return Slot<Drawing>().Collect(*camera, Screen::Size()); }

    Ref<Camera> camera = Spawn(R"({"position": [0, 0, -10], "Camera": {}})")->GetComponent<Camera>();
};

TEST_F(RenderTest, EverySolidIsClosedAndFacesOutwards) {
    // Worked out by formula: a box of 2 rounded by 1 is a unit sphere, 4.19, and the capsule is
    // that sphere plus a cylinder of height 2, 4.19 + 6.28 = 10.47. The last box is mirrored twice
    // and repeated three times: 1 * 4 * 3 = 12.
    const std::pair<const char*, float> cases[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": 2, "round": 1)", 4.19f},
        {R"("sphere": [1, 2, 3])", 25.1f},
        {R"("dome": 1)", 2.09f},
        {R"("disc": 1, "depth": 1)", 3.14f},
        {R"("cylinder": [1, 2], "axis": "x")", 6.28f},
        {R"("cone": [1, 3])", 3.14f},
        {R"("capsule": [1, 4])", 10.47f},
        {R"("torus": [2, 0.5])", 9.87f},
        {R"("lathe": [[1, 0], [1, 1], [2, 1], [2, 0]], "closed": true)", 9.42f},
        {R"("extrude": [[0, 0], [0, 2], [1, 2], [1, 1], [2, 1], [2, 0]], "depth": 1)", 3},
        {R"("tube": [[0, 0], [0, 0, 4]], "radius": 1, "caps": "flat")", 12.57f},
        {R"("box": 1, "mirror": "xy", "repeat": {"count": 3, "step": [2, 0]})", 12}};
    for (const auto& [solid, volume] : cases) {
        // Placed away from the origin, where an open mesh cannot pass by having its gap face the
        // origin.
        const auto mesh = Model(fmt::format(R"({{"at": [3, 2, 1], "detail": 20, {}}})", solid));
        // Flat faces fall a little short of a round solid, hence the 3 percent.
        EXPECT_NEAR(Volume(*mesh), volume, volume * 0.03f) << solid;
    }
}

TEST_F(RenderTest, AnIncluderRecoloursAModelByName) {
    Assets().AddText("Hat.json", R"({"$type": "Model", "colors": {"felt": "ink"}, "box": 1, "color": "felt*0.5"})");
    // The includer's red replaces ink as the meaning of felt. The factor then halves it and leaves
    // alpha at 1.
    EXPECT_EQ(Model(R"({"model": "Hat", "colors": {"felt": "#FF0000"}})")->Data().colors.at(0), (Color{0.5f, 0, 0, 1}));
}

TEST_F(RenderTest, AFaultyModelNamesItsFile) {
    // An unknown colour, a tube without length and an unknown solid.
    for (const char* solid : {R"("box": 1, "color": "nope")", R"("tube": [[0, 0], [0, 0]])", R"("bocks": 1)"}) {
        Assets().AddText("Bad.json", fmt::format(R"({{"$type": "Model", {}}})", solid));
        // Without this, the next round could get the asset loaded in the round before.
        Assets().Unload("Bad");
        // Reads the data as well, since a fault in the recipe may not appear until the mesh is
        // built.
        EXPECT_THAT([] { Assets().Load<Mesh>("Bad")->Data(); }, ThrowsMessage<ContentError>(HasSubstr("Bad.json")));
    }
}

TEST_F(RenderTest, AnUnreadablePictureNamesItsFile) {
    // The process id keeps test runs that go on at the same time out of each other's folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / fmt::format("pictures{}", getpid());
    std::filesystem::create_directories(folder);
    const std::pair<const char*, const char*> files[] = {
        {"Empty.png", ""}, {"Text.png", "not a picture"}, {"Flat.svg", R"(<svg viewBox="0 0 10 0"></svg>)"}};
    // The stream is a temporary, so the file is closed before the loads begin.
    for (const auto& [name, bytes] : files) std::ofstream(folder / name) << bytes;
    Assets().SetRoot(folder);
    for (const auto& [name, bytes] : files) {
        // Assets are asked for without their extension, yet the message must contain it: "Flat"
        // must yield "Flat.svg".
        const std::string path = std::filesystem::path(name).replace_extension();
        EXPECT_THAT([&] { Assets().Load<Texture>(path); }, ThrowsMessage<ContentError>(HasSubstr(name)));
        EXPECT_THAT([&] { Assets().Load<Sprite>(path); }, ThrowsMessage<ContentError>(HasSubstr(name)));
    }
    std::filesystem::remove_all(folder);
}

TEST_F(RenderTest, AModelDrawnSmallIsBuiltWithFewerSides) {
    const auto mesh = Model(R"({"sphere": 2, "color": "#FF0000"})");
    // The argument is the number of pixels that one unit of the model covers. At 200 the full mesh
    // itself is returned.
    EXPECT_EQ(&mesh->ForScreen(200), mesh.get());
    const Mesh& small = mesh->ForScreen(2);
    EXPECT_LT(small.TriangleCount(), mesh->TriangleCount() / 3);
    // Nearby sizes share one build, so the address stays the same.
    EXPECT_EQ(&mesh->ForScreen(1), &small);
    // A piece that has scaled away to nothing still draws, with the fewest sides.
    const Mesh& coarsest = mesh->ForScreen(0);
    EXPECT_LE(coarsest.TriangleCount(), small.TriangleCount());
    EXPECT_EQ(&mesh->ForScreen(-1), &coarsest);
    // A NaN fails every comparison, so it has to end up at the coarsest build and not at the full
    // one.
    EXPECT_EQ(&mesh->ForScreen(std::numeric_limits<float>::quiet_NaN()), &coarsest);
    EXPECT_EQ(small.Data().colors.at(0), mesh->Data().colors.at(0));
    const auto made = std::make_shared<Mesh>(mesh->Data());
    // A mesh made from finished arrays has no recipe to rebuild from and returns itself.
    EXPECT_EQ(&made->ForScreen(2), made.get());

    const auto object = Spawn(R"({"scale": [0.05, 0.05, 0.05], "MeshRenderer": {}})");
    object->GetComponent<MeshRenderer>()->SetMesh(mesh);
    const DrawList list = Collect();
    ASSERT_FALSE(list.Items().empty());
    // The renderer's scale counts: an object at 0.05 is drawn with the build for a twentieth of
    // the view's pixels per unit.
    EXPECT_EQ(list.Items()[0].mesh, &mesh->ForScreen(list.PixelsPerUnit() * 0.05f));
    EXPECT_NE(list.Items()[0].mesh, mesh.get());

    // A tight rounded corner takes one step where a wider one, or a finer build, takes two.
    const auto boxTriangles = [&](float round, float detail) {
        return Model(fmt::format(R"({{"box": 1, "round": {}, "detail": {}}})", round, detail))->TriangleCount();
    };
    EXPECT_LT(boxTriangles(0.05f, 0.5f), boxTriangles(0.05f, 1) * 3 / 4);
    // Both details are so low that the corner already has its fewest steps.
    EXPECT_EQ(boxTriangles(0.2f, 0.1f), boxTriangles(0.2f, 0.2f));
}

TEST_F(RenderTest, AModelDrawnOnlySmallIsNeverBuiltInFullYetFramedByTheFullBuildsBounds) {
    const char* const recipe = R"({"solids": [{"sphere": 2}, {"cylinder": [1, 3], "at": [1, 0.5, 0]}]})";
    // Taken from a second mesh with the same recipe, so that asking for these bounds cannot build
    // the one under test.
    const Bounds full = Model(recipe)->GetBounds();
    const auto mesh = Model(recipe);
    const auto object = Spawn(R"({"scale": [0.05, 0.05, 0.05], "MeshRenderer": {}})");
    object->GetComponent<MeshRenderer>()->SetMesh(mesh);
    const DrawList list = Collect();
    ASSERT_FALSE(list.Items().empty());
    // Has to come before the triangle count below, which reads the arrays and so builds the mesh
    // in full.
    EXPECT_FALSE(mesh->IsBuilt());
    EXPECT_EQ(mesh->GetBounds().Min(), full.Min());
    EXPECT_EQ(mesh->GetBounds().Max(), full.Max());
    EXPECT_GT(mesh->TriangleCount(), list.Items()[0].mesh->TriangleCount());
    EXPECT_TRUE(mesh->IsBuilt()) << "once its arrays are read";
}

TEST_F(RenderTest, AModelInksFromACoarserBuildLaysItsShadowFromACoarserStillAndInksOnlyItsInkedSolids) {
    const float pixelsPerUnit = Collect().PixelsPerUnit();
    // Makes one unit of a spawned model cover 22 pixels. The ink is then expected from the build
    // for half of that, 11, and the shadow from a quarter, 5.5.
    const float scale = 22 / pixelsPerUnit;  // as a level's view draws a piece
    // Turned out of the screen's plane, so that any face may be seen and every pass takes the whole mesh.
    const auto spawn = [&](const std::string& recipe, float size = 1) {
        const auto mesh = Model(recipe);
        const auto object = Spawn(
            fmt::format(R"({{"scale": [{0}, {0}, {0}], "rotation": [0, 30, 0], "MeshRenderer": {{}}}})", scale * size));
        object->GetComponent<MeshRenderer>()->SetMesh(mesh);
        return mesh;
    };
    // Only the box in the middle has ink, so the ink pass should draw as many indices as the box
    // would alone.
    const auto mixed = spawn(R"({"solids": [{"sphere": 2, "ink": 0}, {"box": 1}, {"sphere": 1, "ink": 0}]})");
    const auto plain = spawn(R"({"sphere": 1, "ink": 0})");
    const auto box = Model(R"({"box": 1})");
    // Large on screen, so drawn at full detail: its ink and shadow still come from coarser builds.
    const auto big = spawn(R"({"sphere": 1})", 4);

    std::map<std::pair<const Mesh*, RenderQueue>, int> drawn;  // indices, by mesh and queue
    const DrawList list = Collect();
    // Summed, because one mesh may reach a queue through more than one item.
    for (const DrawList::Item& item : list.Items()) drawn[{item.mesh, item.state.queue}] += item.indexCount;
    const Mesh& body = mixed->ForScreen(22);
    const Mesh& ink = mixed->ForScreen(11);
    const Mesh& shadow = mixed->ForScreen(5.5f);
    EXPECT_LT(ink.TriangleCount(), body.TriangleCount());
    EXPECT_LT(shadow.TriangleCount(), ink.TriangleCount());
    const std::map<std::pair<const Mesh*, RenderQueue>, int> expected{
        // The ink shares the opaque queue with the body, and reaches only the box.
        {{&body, RenderQueue::Opaque}, 3 * body.TriangleCount()},
        {{&ink, RenderQueue::Opaque}, 3 * box->ForScreen(11).TriangleCount()},
        {{&shadow, RenderQueue::Shadow}, 3 * shadow.TriangleCount()},
        {{&plain->ForScreen(22), RenderQueue::Opaque}, 3 * plain->ForScreen(22).TriangleCount()},
        {{&plain->ForScreen(5.5f), RenderQueue::Shadow}, 3 * plain->ForScreen(5.5f).TriangleCount()},
        {{big.get(), RenderQueue::Opaque}, 3 * big->TriangleCount()},
        {{&big->ForScreen(44), RenderQueue::Opaque}, 3 * big->ForScreen(44).TriangleCount()},
        {{&big->ForScreen(22), RenderQueue::Shadow}, 3 * big->ForScreen(22).TriangleCount()}};
    // The builds have to differ, or two entries of the map would share a key and the comparison
    // would prove nothing. At four times the size, the three are the full mesh, 44 and 22.
    ASSERT_LT(big->ForScreen(22).TriangleCount(), big->ForScreen(44).TriangleCount());
    ASSERT_LT(big->ForScreen(44).TriangleCount(), big->TriangleCount());
    EXPECT_EQ(drawn, expected);
}

TEST_F(RenderTest, AMeshCutShortLaysItsShadowFromItsSilhouetteOnlyWhenThatIsCutShortToo) {
    const auto made = [](int triangles) {
        MeshData data;
        data.vertices = {{0, 0, 0}, {0, 1, 0}, {1, 1, 0}};
        data.subMeshes.resize(1);
        // Repeats one triangle, so the index count can be chosen freely: 4 triangles are 12
        // indices.
        for (int i = 0; i < triangles; ++i) data.subMeshes[0].insert(data.subMeshes[0].end(), {0, 1, 2});
        return std::make_shared<Mesh>(std::move(data));
    };
    const auto mesh = made(4);
    const auto silhouette = made(2);
    const Ref<MeshRenderer> renderer =
        Spawn(R"({"rotation": [30, 0, 0], "MeshRenderer": {}})")->GetComponent<MeshRenderer>();
    renderer->SetMesh(mesh);
    renderer->SetSilhouette(silhouette);
    using Drawn = std::map<std::pair<const Mesh*, RenderQueue>, int>;
    const auto collect = [&] {
        Drawn drawn;
        for (const DrawList::Item& item : Collect().Items()) drawn[{item.mesh, item.state.queue}] += item.indexCount;
        return drawn;
    };
    // The opaque 24 are body and ink with 12 each; the shadow takes the 6 of the silhouette.
    EXPECT_EQ(collect(),
              (Drawn{{{mesh.get(), RenderQueue::Opaque}, 24}, {{silhouette.get(), RenderQueue::Shadow}, 6}}));
    // The first number cuts the mesh, the second the silhouette: 6 + 6 opaque and 3 for the
    // shadow.
    renderer->SetDrawnIndices(6, 3);
    EXPECT_EQ(collect(),
              (Drawn{{{mesh.get(), RenderQueue::Opaque}, 12}, {{silhouette.get(), RenderQueue::Shadow}, 3}}));
    // Without a count for the silhouette, the shadow falls back to the mesh itself and its 6
    // indices.
    renderer->SetDrawnIndices(6);
    EXPECT_EQ(collect(), (Drawn{{{mesh.get(), RenderQueue::Opaque}, 12}, {{mesh.get(), RenderQueue::Shadow}, 6}}));
}

// What a pass leaves out of a model is what it would cull, or what shows nothing where it lies: as long as the model
// shows the camera the same side, turned about the line of sight, mirrored, or turned half a turn.
TEST_F(RenderTest, APassLeavesOutOnlyTheFacesThatItCannotShow) {
    const auto mesh = Model(R"({"solids": [{"sphere": 1}, {"box": [2, 1, 1], "round": 0.3, "at": [0, 1.5]},
                                           {"extrude": [[0, 0], [1, 0], [1, 1]], "ink": 0, "at": [1, -1]}]})");
    // A model seen from behind draws a twin ordered so.
    const struct {
        const char* placement;
        float mostDrawn;  // of the whole
    } cases[] = {{R"("scale": [2, 2, 2])", 0.67f},  {R"("rotation": [0, 0, 40], "scale": [1, 3, 1])", 0.67f},
                 {R"("scale": [-2, 2, 2])", 0.67f}, {R"("rotation": [0, 180, 0], "scale": [2, 2, 2])", 0.9f},
                 {R"("scale": [2, 2, -2])", 0.9f},  {R"("rotation": [20, 0, 0], "scale": [2, 2, 2])", 1},
                 {R"("scale": [2, 2, 0])", 1}};
    // Same side towards the camera: under 67 percent is drawn. Seen from behind: under 90 percent.
    // Tilted or flattened: nothing may be left out, as the last check in the loop demands.
    for (const auto& [placement, mostDrawn] : cases) {
        const auto object = Spawn(fmt::format(R"({{{}, "MeshRenderer": {{}}}})", placement));
        object->GetComponent<MeshRenderer>()->SetMesh(mesh);
        const DrawList list = Collect();
        int drawn = 0;
        int whole = 0;
        for (const DrawList::Item& item : list.Items()) {
            const Mesh& built = *item.mesh;
            const std::vector<int>& indices = built.Triangles();
            const ShaderPass& pass = item.style.material->GetShader()->Passes().at(item.pass);
            // A negative determinant means that the matrix mirrors the model, which reverses the
            // winding on screen. Scaled flat, it is 0 and counts as not mirrored.
            const bool mirrored = glm::determinant(glm::mat3(item.matrix)) < 0;
            for (int at = 0; at + 2 < std::ssize(indices); at += 3) {
                // Triangles without ink are no part of an inked pass, so they count neither as
                // drawn nor as left out.
                if (pass.inkedOnly && built.Data().finishes.at(indices[at]).x == 0) continue;
                ++whole;
                // Only triangles outside the item's index range go on to the culling check below.
                if (at >= item.firstIndex && at < item.firstIndex + item.indexCount) {
                    ++drawn;
                    continue;
                }
                // Its corners on screen, in pixels, pushed out along their normals as the ink and the shadow push
                // them; all but the body's pass do, by up to the ink's width.
                const glm::mat3 forNormals =
                    glm::mat3(list.View()) * glm::transpose(glm::inverse(glm::mat3(item.matrix)));
                const auto corner = [&](int which, float push) {
                    const int vertex = indices[at + which];
                    const Vector3 seen = MultiplyPoint(list.View() * item.matrix, built.Vertices().at(vertex));
                    const Vector3 normal = glm::normalize(forNormals * built.Normals().at(vertex));
                    // Brings the normal's screen part to length 1. The floor of 0.2 limits normals
                    // that point almost at the camera: a part of length 0.1 gives a push of half
                    // the width.
                    const Vector2 way = Vector2(normal) / std::max(glm::length(Vector2(normal)), 0.2f);
                    return Vector2(seen) * list.PixelsPerUnit() + way * push * built.Data().finishes.at(vertex).x;
                };
                const float inkWidth = 7 * Screen::Size().y / 1920.f;
                // The body's pass is checked in place. The others are also checked at a quarter
                // and at the full width, since a push can turn a thin triangle over.
                for (const float push : pass.inPlace ? std::vector{0.f} : std::vector{0.f, inkWidth / 4, inkWidth}) {
                    const Vector2 first = corner(1, push) - corner(0, push);
                    const Vector2 second = corner(2, push) - corner(0, push);
                    // Clockwise on screen for a front face, unless mirrored.
                    const float area = (first.x * second.y - first.y * second.x) * (mirrored ? -1 : 1);
                    // With y up, a clockwise triangle has negative area, so back culling drops the
                    // positive ones. The small margin counts triangles seen edge-on as culled.
                    const bool culled = item.state.cull == RenderState::Cull::Back ? area >= -1e-4f : area <= 1e-4f;
                    EXPECT_TRUE(culled) << placement << ": pass " << pass.name << ", triangle " << at / 3 << ", pushed "
                                        << push;
                }
            }
        }
        if (mostDrawn < 1) {
            EXPECT_LT(drawn, whole * mostDrawn) << placement;
        } else {
            EXPECT_EQ(drawn, whole) << placement;
        }
        // Takes the object out of the scene, so the next case collects its own model alone.
        object->SetActive(false);
    }
}

TEST_F(RenderTest, ASpriteCutShortIsAnError) {
    const std::string whole = Assets().ReadFile("Sprites/Liquids/Water.svg").value();
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / fmt::format("hosework-cut-{}.svg", getpid());
    std::ofstream(file) << whole;
    // Shows that the complete copy loads, so the error below can be put down to the cut.
    EXPECT_GT(Texture::FromFile(file)->Size().x, 0);

    // Opening the stream again empties the file first, which leaves just the first half of the
    // picture.
    std::ofstream(file) << whole.substr(0, whole.size() / 2);
    EXPECT_THAT([&] { Texture::FromFile(file); }, ThrowsMessage<FormatError>(HasSubstr("cut short")));
    std::filesystem::remove(file);
}

TEST_F(RenderTest, ScreenAndWorldPointsAgreeUnderATurnedCamera) {
    // The z of a screen point is its depth in front of the camera: 0 - (-10) = 10.
    EXPECT_LT(glm::distance(camera->WorldToScreenPoint({0, 20, 0}), Vector3(270, 960, 10)), 1e-3f);
    camera->GetTransform()->SetEulerAngles({30, 45, 0});
    const Vector3 point(3, -2, 7);
    const Vector3 onScreen = camera->WorldToScreenPoint(point);
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(onScreen), point), 1e-3f);
    const Ray ray = camera->ScreenPointToRay(Vector2(onScreen));
    // The ray starts at the near plane, so the distance along it is the depth less that plane's
    // distance.
    EXPECT_LT(glm::distance(ray.GetPoint(onScreen.z - camera->NearClipPlane()), point), 1e-3f);
}

TEST_F(RenderTest, AnOwnMaterialIsCopiedOnceAndLeavesTheSharedOneAlone) {
    const auto renderer = Spawn(R"({"MeshRenderer": {}})")->GetComponent<MeshRenderer>();
    renderer->GetMaterial()->SetFloat("_InkWidth", 1);
    // The list must show the renderer's own copy, with the value just set, while the shared
    // material keeps its 7.
    EXPECT_EQ(renderer->Materials().at(0)->GetFloat("_InkWidth"), 1);
    EXPECT_EQ(Material::Require("Materials/Toon")->GetFloat("_InkWidth"), 7);
}

TEST_F(RenderTest, EqualNeighboursInTheSortingOrderAreOneDraw) {
    for (const auto& [order, color] : {std::pair(2, "#FF0000"), {1, "#00FF00"}, {3, "#FF0000"}}) {
        Spawn(fmt::format(R"({{"LineRenderer": {{"positions": [[0, 0], [1, 0]], "sortingOrder": {},
                               "properties": {{"_Color": "{}"}}}}}})",
                          order, color));
    }
    // Far outside the view, so it must not add an item.
    Spawn(R"({"position": [90, 0], "MeshRenderer": {"mesh": {"box": 1}}})");
    const DrawList list = Collect();
    ASSERT_EQ(list.Items().size(), 2u);
    EXPECT_EQ(list.Items()[0].sortingOrder, 1);
    // Sorted, the colours run green, red, red. The two red lines merge, with 6 indices each.
    EXPECT_EQ(list.Items()[1].indexCount, 12);
}

TEST_F(RenderTest, AListenerHearsItsRendererComeAndGo) {
    struct Watcher : Component, ScreenListener {
        void OnShownOnScreen() override { heard += '+'; }
        void OnHiddenFromScreen() override { heard += '-'; }
        std::string heard;
    };
    const auto object = Spawn(R"({"MeshRenderer": {"mesh": {"box": 1}}})");
    const auto watcher = object->AddComponent<Watcher>();
    // Shown at 0, unchanged at 1, hidden at 90 and shown again at 0. Moving within the view sends
    // nothing.
    for (const float x : {0, 1, 90, 0}) {
        object->GetTransform()->SetPosition({x, 0, 0});
        RunFrames();
    }
    object->SetActive(false);
    // No frame runs after the deactivation, so the last hide must be sent within that call.
    EXPECT_EQ(watcher->heard, "+-+-");
}

TEST_F(RenderTest, ATrailFadesAwayOnceItStopsEmitting) {
    const auto trail = Spawn(R"({"TrailRenderer": {"time": 0.2}})")->GetComponent<TrailRenderer>();
    for (const float x : {0, 1, 2}) {
        trail->GetTransform()->SetPosition({x, 0, 0});
        RunFrames();
    }
    trail->SetEmitting(false);
    // The trail already laid is still drawn after emitting stops; it goes once its 0.2 seconds
    // have passed.
    EXPECT_EQ(Collect().Items().size(), 1u);
    RunFor(0.3f);
    EXPECT_TRUE(Collect().Items().empty());
}

}  // namespace
