/*
 * Sets up the engine for each test, collects its log lines and, at the end, compares the number of
 * caught exceptions with the expected one.
 */
#include "support/engine_test.h"

EngineTest::EngineTest() {
    RegisterEngineTypes(Types());
    Assets().SetRoot(HOSEWORK_CONTENT_DIR);
    Log::Listen({this, [this](LogLevel, std::string_view line) { logLines.emplace_back(line); }});
}

EngineTest::~EngineTest() {
    EndLife();  // The derived fixture's members are gone, so its callbacks must not run at quit.
    EXPECT_EQ(runtime.ExceptionCount(), expectedExceptions);
}

void EngineTest::RunFrames(int count) {
    for (int i = 0; i < count; ++i) runtime.RunFrame(1.0f / 60);
}

Ref<SceneObject> EngineTest::Spawn(const std::string& json, const Ref<Transform>& parent) {
    // The counter gives each template a path of its own, such as "Spawned1/Root", so several can
    // exist in one test.
    const std::string path = fmt::format("Spawned{}/Root", ++spawnCount);
    Assets().AddText(path + ".json", json);
    return Instantiate(Assets().LoadTemplate(path), parent);
}

bool EngineTest::WasLogged(std::string_view text) const {
    return std::ranges::any_of(logLines, [&](const std::string& line) { return line.find(text) != line.npos; });
}
