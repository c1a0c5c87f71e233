/*
 * Posts work from other threads and records the order and the thread in which it runs. Until the
 * dispatcher is initialised work runs where it is posted; afterwards it waits for a frame of the
 * main thread.
 */
#include "game_services/app/main_thread_dispatcher.h"

#include "support/engine_test.h"

namespace Kestro::Services {
namespace {

class MainThreadDispatcherTest : public EngineTest {
protected:
    void Post(const std::string& name) {
        MainThreadDispatcher::InvokeOnMainThread(
            {this, [this, name] { ran.emplace_back(name, std::this_thread::get_id()); }});
    }

    std::vector<std::pair<std::string, std::thread::id>> ran;
    const std::thread::id mainThread = std::this_thread::get_id();
};

TEST_F(MainThreadDispatcherTest, WorkFromAnyThreadRunsOnTheMainThreadInTheOrderOfPosting) {
    // Joining before ran is read means that the vector needs no lock.
    std::thread([this] { Post("early"); }).join();
    ASSERT_EQ(ran.size(), 1u) << "before it starts, work runs at once where it is posted";
    EXPECT_NE(ran[0].second, mainThread);

    MainThreadDispatcher::Initialize();
    ran.clear();
    std::thread([this] {
        Post("first");
        MainThreadDispatcher::InvokeOnMainThread({this, [] { throw InvalidOperationError("a faulty callback"); }});
        Post("second");
    }).join();
    EXPECT_TRUE(ran.empty());
    // Announced before the frame that runs the throwing callback, which must not stop "second"
    // behind it.
    ++expectedExceptions;
    RunFrames();
    // No frame follows, so this has to run at once when posted.
    Post("from the main thread");
    const std::vector<std::string> names{"first", "second", "from the main thread"};
    ASSERT_EQ(ran.size(), names.size());
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_EQ(ran[i].first, names[i]);
        EXPECT_EQ(ran[i].second, mainThread) << names[i];
    }
}

}  // namespace
}  // namespace Kestro::Services
