#pragma once

#include "app/options.h"
#include "engine/engine.h"

namespace App {

/// One launch, as both programs make it: the runtime, set up from the options. Its end is an orderly quit.
class Game {
public:
    /// Throws when the content cannot be read or the profile cannot be used.
    explicit Game(const Options& options);

    /// Puts the boot scene into the world.
    void Start();

private:
    Runtime runtime;
    Ref<SceneObject> bootScene;
};

/// Runs a program's `body` with its parsed options. What keeps it from starting becomes one line on stderr.
int RunProgram(Program program, int argc, const char* const* argv, const std::function<int(Options)>& body);

}  // namespace App
