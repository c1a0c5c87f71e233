/*
 * Checks the list, set and grid helpers and CallbackCache, mostly at their edges: empty lists,
 * indexes out of range, duplicates and destroyed objects.
 */
#include "framework/collections/callback_cache.h"
#include "framework/collections/hash_set_extensions.h"
#include "support/engine_test.h"

using namespace Modules::General;
using namespace ArrayExtension;
using testing::ElementsAre;
using Ints = std::vector<int>;

class CollectionsTest : public EngineTest {};

TEST_F(CollectionsTest, EmptyListsGiveDefaultsButCannotBeDequeued) {
    Ints list;
    // Each of the three gives 0 for an empty list, while Dequeue, which has to remove something,
    // throws.
    EXPECT_EQ(ListExtensions::First(list) + LastObject(list) + RandomObject(list), 0);
    EXPECT_THROW(ListExtensions::Dequeue(list), OutOfRangeError);
    list = {4, 5};
    EXPECT_EQ(ListExtensions::Dequeue(list), 4);
    EXPECT_THAT(list, ElementsAre(5));
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(std::set{3, 7}, 1), 7);
    EXPECT_EQ(HashSetExtensions::ItemAtIndexLinear(std::set{3, 7}, -1), 0);
}

TEST_F(CollectionsTest, ShufflesFromTheEndAndPicksDistinctElements) {
    Ints list{1, 2, 3};
    // With a random index that stays 0, the last element swaps with the first, giving 3 2 1, and
    // then the second does, giving 2 3 1.
    Shuffle(list, [](int, int) { return 0; });
    EXPECT_THAT(list, ElementsAre(2, 3, 1));
    // A count of 0 is raised to 1, and one of 9 is cut to the list's length.
    EXPECT_EQ(RandomObjects(list, 0).size(), 1u);
    EXPECT_THAT(RandomObjects(list, 9), testing::UnorderedElementsAre(1, 2, 3));
}

TEST_F(CollectionsTest, EditsLists) {
    Ints list{2};
    // Indexes are clamped: -4 inserts at the front and 99 at the end. RemoveAt instead ignores an
    // index that is out of range.
    EXPECT_TRUE(InsertExclusive(list, -4, 1));
    EXPECT_TRUE(InsertExclusive(list, 99, 3));
    EXPECT_FALSE(AddExclusive(list, 2));
    EXPECT_THAT(RemoveAt(list, 3), ElementsAre(1, 2, 3));
    // Keeps what is in just one of the lists, from either side.
    EXPECT_THAT(Diff(Ints{1, 2, 2}, Ints{2, 3}), ElementsAre(1, 3));
    EXPECT_EQ(EnsureLength(list, 2, true), list);
    // A list of 3 passes for a length of 2 unchanged, but asking for 5 gives five zeros without
    // the old elements.
    EXPECT_EQ(EnsureLength(list, 5, true), Ints(5));

    Grid<int> grid(2, 2);
    FillWith(grid, [next = 0]() mutable { return next++; });
    // The first index runs fastest, so the second value goes to (1, 0).
    EXPECT_EQ(grid.At(1, 0), 1);
}

TEST_F(CollectionsTest, DestroyedObjectsAreSkipped) {
    const auto gone = SceneObject::Create("Gone"), x = SceneObject::Create("X"), y = SceneObject::Create("Y");
    DestroyImmediate(gone);
    // A destroyed object in the first list skips the comparison at its place; one in the second
    // list does not, so the order of the arguments matters.
    EXPECT_TRUE(ArrayEqual(std::vector{gone, x}, std::vector{y, x}));
    EXPECT_FALSE(ArrayEqual(std::vector{y, x}, std::vector{gone, x}));
    EXPECT_FALSE(ArrayContains(std::vector{gone}, gone));
}

TEST_F(CollectionsTest, CachedCallbacksRunOnce) {
    CallbackCache<int> cache;
    int sum = 0;
    const Callback<int> add{this, [&](int value) { sum += value; }};
    cache.AddCallback("key", add);
    // The same callback under the same key is kept once, or the sum would be 6. Calling a key uses
    // it up.
    cache.AddCallback("key", add);
    EXPECT_TRUE(cache.Call("key", 3));
    EXPECT_FALSE(cache.Call("key", 3));
    EXPECT_EQ(sum, 3);
}
