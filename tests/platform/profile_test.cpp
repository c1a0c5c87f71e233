/*
 * Opens a profile folder in one launch after another, and twice at once. Each pass of the loop has
 * its own Runtime, whose end must free the folder for the next.
 */
#include "platform/profile.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/errors.h"
#include "engine/core/runtime.h"
#include "platform/journal.h"
#include "platform/preference_store.h"

namespace Platform {
namespace {

TEST(Profile, KeepsTheStoreAcrossLaunchesAndTheJournalForOne) {
    const TemporaryFolder folder;
    for (int launch = 0; launch < 2; ++launch) {
        Engine::Runtime runtime;
        Profile::Get().Open(folder.Path());
        EXPECT_EQ(PreferenceStore::Get().GetInt("launches"), launch);
        // No save is asked for here, yet the next launch must find the value.
        PreferenceStore::Get().SetInt("launches", launch + 1);

        runtime.RunFrame(0.02f);
        Journal::Get().Record("metrics", "event", {{"name", "start"}, {"params", Engine::DataValue::Map{{"n", 1}}}});
        std::ifstream journal(folder.Path() / "journal.jsonl");
        // The whole file is compared, so a line left from the launch before would fail the second
        // pass.
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(journal), {}),
                  R"({"frame":1,"service":"metrics","call":"event","name":"start","params":{"n":1}})"
                  "\n");
    }
}

TEST(Profile, RefusesAFolderInUse) {
    const TemporaryFolder folder;
    Engine::Runtime runtime;
    Profile::Get().Open(folder.Path());
    // The refusal must hold within one process too, between two Profile objects.
    EXPECT_THROW(Profile().Open(folder.Path()), Engine::InvalidOperationError);
}

}  // namespace
}  // namespace Platform
