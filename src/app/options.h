#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/vec2.hpp>
#include <optional>
#include <string>

namespace App {

/// The exit statuses of both programs.
enum ExitStatus { ExitSuccess = 0, ExitScriptFailed = 1, ExitCannotStart = 2 };

enum class Program { Game, Playtest };

/// The content folder of the repo that the program was built in.
std::filesystem::path DefaultContent();

/// What a launch is told on its command line.
struct Options {
    static constexpr glm::ivec2 defaultSize{540, 960};

    std::filesystem::path profile;  // empty: nothing is kept
    std::filesystem::path content = DefaultContent();
    std::optional<glm::ivec2> size;
    bool offline = false;
    bool debug = false;

    // The script runner's own.
    uint32_t seed = 1;
    std::string clock = "2026-03-10T12:00:00";
    bool draw = false;
    std::string script;
};

/// Gives nothing when it has answered `--help` or `--version`. Throws on a wrong option.
std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv);

}  // namespace App
