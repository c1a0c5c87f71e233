/*
 * Saves preferences from one store and reads them back through a second one opened on the same
 * file, as a new launch would. Around that round trip the tests damage the file, block a save,
 * kill a process in the middle of saving and write from several threads. What counts is what a
 * reader finds on disk, not what the first store holds in memory.
 */
#include "platform/preference_store.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <limits>
#include <thread>

#include "engine/core/runtime.h"
#include "platform/temporary_folder.h"

namespace Platform {
namespace {

namespace fs = std::filesystem;

class PreferenceStoreTest : public testing::Test {
protected:
    PreferenceStoreTest() { store.Open(file); }

    // Opens the same file again each time it is called, so values from an earlier Open must not
    // linger in the store.
    PreferenceStore& Relaunch() {
        next.Open(file);
        return next;
    }

    static std::string Read(const fs::path& path) {
        std::ifstream stream(path);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    Engine::Runtime runtime;
    TemporaryFolder folder;
    // Built from the folder, so it has to be declared after it; both are ready when the
    // constructor's body opens the store.
    fs::path file = folder.Path() / "prefs.json";
    PreferenceStore store;
    PreferenceStore next;
};

TEST_F(PreferenceStoreTest, KindsSurviveARelaunchAndNeverMix) {
    store.SetInt("int", -3);
    store.SetFloat("whole", 3);
    store.SetFloat("tiny", 1.1e-20f);
    store.SetString("text", "3 \"é\"\n");
    store.SetInt("deleted", 1);
    store.DeleteKey("deleted");
    ASSERT_TRUE(store.Save());
    store.SetInt("unsaved", 1);

    Relaunch();
    EXPECT_EQ(next.Keys(), (std::vector<std::string>{"int", "text", "tiny", "whole"}));
    EXPECT_EQ(next.GetInt("int"), -3);
    EXPECT_EQ(next.GetFloat("whole"), 3);
    EXPECT_EQ(next.GetFloat("tiny"), 1.1e-20f);
    EXPECT_EQ(next.GetString("text"), "3 \"é\"\n");
    // A whole float is still a float: asked for as an int, it gives the default.
    EXPECT_EQ(next.GetInt("whole", 7), 7);
    EXPECT_EQ(next.GetFloat("int", 7), 7);
    EXPECT_EQ(next.GetString("int", "none"), "none");
}

// JSON has no infinity or NaN, and these two bytes are not UTF-8. Only the save's success and the
// other key are checked, not what becomes of such values.
TEST_F(PreferenceStoreTest, ValuesThatJsonCannotHoldDoNotSpoilTheFile) {
    store.SetInt("coins", 5);
    store.SetFloat("endless", std::numeric_limits<float>::infinity());
    store.SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store.SetString("bytes", "\xff\xfe");
    ASSERT_TRUE(store.Save());
    EXPECT_EQ(Relaunch().GetInt("coins"), 5);
}

TEST_F(PreferenceStoreTest, ADamagedFileIsSetAsideAndTheLastSaveIsUsed) {
    store.SetInt("coins", 5);
    store.Save();
    store.SetInt("coins", 6);
    store.Save();

    int number = 0;
    // Empty, cut short, not an object, a value of no known kind, and a number too large for an
    // int.
    for (const char* damage : {"", "{\"coins\": 9", "[1]", "{\"coins\": {}}", "{\"coins\": 99999999999}"}) {
        SCOPED_TRACE(damage);
        std::ofstream(file) << damage;
        EXPECT_EQ(Relaunch().GetInt("coins"), 6);
        EXPECT_EQ(Relaunch().GetInt("coins"), 6) << "the rescue must last even with no save after it";
        // The number goes up with each damaged file, so an earlier one is never overwritten.
        const fs::path aside = file.string() + ".damaged-" + std::to_string(++number);
        ASSERT_TRUE(fs::exists(aside));
        EXPECT_EQ(Read(aside), damage);
    }
}

TEST_F(PreferenceStoreTest, AFailedSaveLeavesTheOldFileAndIsTriedAgain) {
    store.SetInt("coins", 5);
    store.Save();
    const fs::path obstacle = file.string() + ".new";
    fs::create_directory(obstacle);

    store.SetInt("coins", 6);
    EXPECT_FALSE(store.Save());
    EXPECT_EQ(Relaunch().GetInt("coins"), 5);

    fs::remove(obstacle);
    // Nothing was set since the failure, so the failed save must have left the change pending.
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(Relaunch().GetInt("coins"), 6);
}

TEST_F(PreferenceStoreTest, AKillDuringASaveLeavesTheOldOrTheNewStore) {
    // The padding keeps the two numbers far apart, so a file that mixes two rounds would show them
    // unequal.
    const auto saveRound = [this](int round) {
        store.SetInt("first", round);
        store.SetString("padding", std::string(100'000, 'x'));
        store.SetInt("second", round);
        store.Save();
    };
    saveRound(1);

    for (int attempt = 0; attempt < 20; ++attempt) {
        const pid_t saver = ::fork();
        ASSERT_GE(saver, 0);
        // The child never leaves this loop and ends only by the kill. The parent waits 1 ms at
        // first and 33.3 ms at last, to hit different moments of a save.
        for (int round = 2; saver == 0; ++round) saveRound(round);
        std::this_thread::sleep_for(std::chrono::microseconds(1'000 + attempt * 1'700));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);

        EXPECT_GE(Relaunch().GetInt("first"), 1);
        EXPECT_EQ(next.GetInt("first"), next.GetInt("second"));
    }
    EXPECT_FALSE(fs::exists(file.string() + ".damaged-1"));
}

TEST_F(PreferenceStoreTest, ThreadsWriteAndSaveSideBySide) {
    {
        // The threads join at the end of this block. Each saves after its own 200 keys, so an
        // older state written over a newer one would lose some of the 800.
        std::vector<std::jthread> writers;
        for (int writer = 0; writer < 4; ++writer) {
            writers.emplace_back([this, writer] {
                for (int i = 0; i < 200; ++i) store.SetInt(std::to_string(writer * 200 + i), i);
                store.Save();
            });
        }
    }
    EXPECT_EQ(Relaunch().Keys().size(), 800u);
}

}  // namespace
}  // namespace Platform
