#include "app/game.h"

#include <malloc.h>

#include "app/register_types.h"
#include "framework/register_types.h"
#include "game_services/app/main_thread_dispatcher.h"
#include "platform/phone.h"
#include "platform/profile.h"

namespace App {

Game::Game(const Options& options) {
    const Vector2Int size = options.size.value_or(Options::defaultSize);
    Screen::SetSize(size.x, size.y);
    if (options.debug) Log::SetPrintedLevel(LogLevel::Info);
    Platform::Phone::Get().SetDebugBuild(options.debug);
    if (options.offline) Platform::Phone::Get().SetReachability(Platform::NetworkReachability::NotReachable);

    RegisterAllTypes(Types());
    Assets().SetRoot(options.content);
    bootScene = Assets().LoadTemplate("Scenes/Boot");
    if (!bootScene) throw ContentError("there is no Scenes/Boot.json in " + options.content.string());
    if (!options.profile.empty()) Platform::Profile::Get().Open(options.profile);
}

void Game::Start() {
    Modules::General::RuntimeInitialize();
    Kestro::Services::MainThreadDispatcher::Initialize();
    Instantiate(bootScene);
}

int RunProgram(Program program, int argc, const char* const* argv, const std::function<int(Options)>& body) {
    // Blocks of a megabyte or more, such as a picture's pixels while it is rasterised and uploaded, get pages of their
    // own, given back whole when freed. Otherwise the allocator raises this bar after the first such block is freed,
    // and later ones come from its heaps, where what is left between smaller blocks stays resident as a level starts.
    // Set before any thread allocates. A lower bar costs drawing time, in fresh pages for the draws' buffers.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The renderer's many threads would each take a heap of their own, and what is freed in one is never reused by
    // another: two heaps between them all keep less memory resident, and draw no slower.
    mallopt(M_ARENA_MAX, 2);
    try {
        const std::optional<Options> options = ParseOptions(program, argc, argv);
        return options ? body(*options) : ExitSuccess;
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", program == Program::Game ? "hosework" : "playtest", error.what());
        return ExitCannotStart;
    }
}

}  // namespace App
