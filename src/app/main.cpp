/*
 * Launches the game proper: settles the profile folder, builds the game and its window, then runs
 * until the window's loop returns.
 */
#include <random>

#include "app/game.h"
#include "engine/audio/audio_system.h"
#include "platform/profile.h"
#include "platform/window.h"

int main(int argc, char** argv) {
    return App::RunProgram(App::Program::Game, argc, argv, [](App::Options options) {
        if (options.profile.empty()) options.profile = Platform::Profile::DefaultFolder();
        std::optional<Platform::Window> window;  // Outlives the game, whose textures live in its context.
        App::Game game(options);
        // The window must come after the game, whose constructor sets the screen size read here:
        // 540x960 unless `--size` was given.
        window.emplace(Vector2Int(Screen::Size()));
        Random::Seed(std::random_device()());
        OpenAudioDevice();
        game.Start();
        window->Run();
        return App::ExitSuccess;
    });
}
