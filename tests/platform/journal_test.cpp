/*
 * Records more entries than the journal keeps in memory, then checks what its file, its memory and
 * a follower's position each hold. Each test makes a Runtime before it asks for the journal, and
 * counts from an empty one.
 */
#include "platform/journal.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/runtime.h"
#include "platform/temporary_folder.h"

namespace Platform {
namespace {

TEST(JournalTest, KeepsTheWholeLaunchInItsFileButOnlyTheLatestInMemory) {
    const TemporaryFolder folder;
    Engine::Runtime runtime;
    Journal& journal = Journal::Get();
    journal.Open(folder.Path() / "journal.jsonl");
    const std::size_t recorded = Journal::KeptEntries + 10;
    for (std::size_t n = 0; n < recorded; ++n) journal.Record("haptics", "play", {{"n", static_cast<int>(n)}});

    // Of the entries 0 to KeptEntries + 9 the ten oldest are dropped, so 10 comes first.
    const std::vector<JournalEntry> kept = journal.Entries();
    ASSERT_EQ(kept.size(), Journal::KeptEntries);
    EXPECT_EQ(kept.front().Detail("n").AsInteger(), 10);
    EXPECT_EQ(kept.back().Detail("n").AsInteger(), static_cast<int>(recorded) - 1);

    // The journal is still open here, so each line must have reached the file by now.
    std::ifstream file(folder.Path() / "journal.jsonl");
    std::size_t lines = 0;
    for (std::string line; std::getline(file, line);) ++lines;
    EXPECT_EQ(lines, recorded);
}

TEST(JournalTest, AFollowerReadsEachEntryOnceAndOneThatLagsMissesOnlyTheDropped) {
    Engine::Runtime runtime;
    Journal& journal = Journal::Get();
    std::size_t position = 0;
    journal.Record("metrics", "event", {{"n", 0}});
    ASSERT_EQ(journal.Follow(position).size(), 1u);
    EXPECT_TRUE(journal.Follow(position).empty());

    for (int n = 1; n <= static_cast<int>(Journal::KeptEntries) + 5; ++n)
        journal.Record("metrics", "event", {{"n", n}});
    // The position counts dropped entries too. With 0 to KeptEntries + 5 recorded, KeptEntries + 6
    // in all, memory starts at 6: the follower had read 0 and misses 1 to 5.
    const std::vector<JournalEntry> caughtUp = journal.Follow(position);
    ASSERT_EQ(caughtUp.size(), Journal::KeptEntries);
    EXPECT_EQ(caughtUp.front().Detail("n").AsInteger(), 6);
    EXPECT_EQ(position, Journal::KeptEntries + 6);
    journal.Record("metrics", "event", {{"n", -1}});
    const std::vector<JournalEntry> next = journal.Follow(position);
    ASSERT_EQ(next.size(), 1u);
    EXPECT_EQ(next.front().Detail("n").AsInteger(), -1);
}

}  // namespace
}  // namespace Platform
