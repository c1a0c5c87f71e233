/*
 * Runs a script from a file, or from standard input when its name is "-", and returns the runner's
 * exit code.
 */
#include <fstream>
#include <iostream>

#include "platform/temporary_folder.h"
#include "playtest/runner.h"

int main(int argc, char** argv) {
    return App::RunProgram(App::Program::Playtest, argc, argv, [](App::Options options) {
        std::ifstream file;
        if (options.script != "-") file.open(options.script);
        // A stream that was never opened is still good, so "-" passes.
        if (!file) throw IoError("cannot read the script " + options.script);

        // Declared outside the condition so that the folder object lives until the run ends.
        std::optional<Platform::TemporaryFolder> freshProfile;
        if (options.profile.empty()) options.profile = freshProfile.emplace().Path();
        return Playtest::Runner(options).Run(file.is_open() ? file : std::cin);
    });
}
