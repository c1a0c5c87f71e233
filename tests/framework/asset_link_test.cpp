/*
 * Checks how an AssetLink turns a guid into paths and loads what lies there, and how PathUtils
 * cuts and quotes path texts. The fixture supplies the guid map and two assets, a template under
 * Resources and a text under StreamingAssets, which behave differently when loaded and unloaded.
 */
#include "framework/assets/asset_link.h"
#include "framework/assets/path_utils.h"
#include "support/engine_test.h"

namespace {

using namespace Modules::General;
using Cases = std::vector<std::pair<std::string, std::string>>;

struct AssetLinkTest : EngineTest {
    AssetLinkTest() {
        Types().Add<Behaviour>();
        Assets().AddText("Thing.json", R"({"Behaviour": {}})");
        Assets().AddText("StreamingAssets/Audio/track.txt", "la la");
        Assets().AddText("StreamingAssets/guids", R"({"thing": "Assets/Resources/Thing.json",
                                                      "track": "Assets/StreamingAssets/Audio/track.txt"})");
    }

    // Serves both as a listener of Loaded and as the callback of LoadAsync, so one finished load
    // adds 2 to calls.
    void Count() { ++calls; }

    int calls = 0;
};

TEST_F(AssetLinkTest, PathsFollowFromTheMap) {
    const AssetLink thing = AssetLink::FromGuid("thing");
    EXPECT_EQ(thing.ResourcePath(), "Thing");
    EXPECT_EQ(thing.Name(), "Thing");
    EXPECT_FALSE(thing.IsStreamingAsset());

    const AssetLink track = AssetLink::FromGuid("track");
    EXPECT_FALSE(track.IsResource());
    EXPECT_EQ(track.StreamingAssetPath(), PathUtils::GetDataRoot() + "/Audio/track.txt");
    EXPECT_EQ(track.CachedWWWStreamingAssetPath(), "jar:file://" + track.StreamingAssetPath());
    // A path that already has the jar prefix gets neither prefix a second time.
    EXPECT_EQ(PathUtils::AppendWwwJarPrefix(PathUtils::AppendWwwFilePrefix("jar:file://x")), "jar:file://x");
}

TEST_F(AssetLinkTest, AStreamingAssetIsLoadedOnlyOnceItsBytesAreThere) {
    AssetLink track = AssetLink::FromGuid("track");
    track.Loaded.Add(this, &AssetLinkTest::Count);
    track.LoadAsync({this, &AssetLinkTest::Count});
    // Even a small file is not there until frames have run.
    EXPECT_FALSE(track.IsLoaded());

    RunFrames(2);
    EXPECT_EQ(calls, 2);
    ASSERT_TRUE(track.IsLoaded());
    EXPECT_EQ(track.GetWWW()->Text(), "la la");
    EXPECT_TRUE(track.Unload());
    EXPECT_FALSE(track.IsLoaded());
}

TEST_F(AssetLinkTest, ALinkToNothingStillFinishesLoading) {
    AssetLink lost = AssetLink::FromGuid("lost");
    // Starts out filled, so that an empty answer can be told from no answer at all.
    LoadedAsset found{SceneObject::Create("Stale")};
    lost.Loaded.Add(this, &AssetLinkTest::Count);
    lost.GetAssetAsync({this, [&](LoadedAsset asset) { found = asset; }});
    lost.LoadAsync({this, &AssetLinkTest::Count});

    RunFrames(2);
    EXPECT_FALSE(lost.IsLoaded());
    EXPECT_FALSE(found);
    EXPECT_EQ(calls, 2);
}

TEST_F(AssetLinkTest, ALoadedTemplateAnswersAtOnceAndIsOnlyForgotten) {
    AssetLink thing = AssetLink::FromGuid("thing");
    ASSERT_TRUE(thing.GetAsset().object);
    bool isAnswered = false;
    // No frame runs before the check, so the callback must be called inside GetAssetAsync.
    thing.GetAssetAsync({this, [&](LoadedAsset asset) { isAnswered = bool(asset.object); }});
    EXPECT_TRUE(isAnswered);
    // False where the streaming asset gave true: the template is not unloaded, but the link still
    // lets go of it.
    EXPECT_FALSE(thing.Unload());
    EXPECT_FALSE(thing.IsLoaded());
}

TEST_F(AssetLinkTest, PathTextsAreCutAndQuotedSafely) {
    // The cut is at the last dot. Without a dot, or with nothing on one side of it, the result is
    // empty.
    for (const auto& [path, stem] : Cases{{"a.b", "a"}, {"a.b.c", "a.b"}, {"abc", ""}, {".abc", ""}, {"abc.", ""}}) {
        EXPECT_EQ(PathUtils::RemovePathExtension(path), stem) << path;
    }
    for (const auto& [path, parent] : Cases{{"/a/b/", "/a"}, {"a/b", "a"}, {"/abc", ""}, {"abc", ""}, {"a", ""}}) {
        EXPECT_EQ(PathUtils::RemoveLastPathComponent(path), parent) << path;
    }
    // Quotes, dollar signs, backticks and backslashes each get a backslash. The raw text holds a
    // backslash and an n, not a line break.
    EXPECT_EQ(PathUtils::ShellString(R"(My "Game" $HOME `id` \n)"), R"("My \"Game\" \$HOME \`id\` \\n")");
}

}  // namespace
