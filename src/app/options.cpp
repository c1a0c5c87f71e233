/*
 * Turns the command line of either program into an `Options` value. `ParseOptions` starts from the
 * defaults, declares the shared options and, for the script runner, its extra ones, then lets
 * CLI11 write what was given into the fields. It ends in filled options, in nothing after a help
 * or version request, or in an `ArgumentError`.
 */
#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <cstdio>

#include "engine/core/errors.h"
#include "platform/phone.h"

namespace App {
namespace {

glm::ivec2 ParseSize(const std::string& text) {
    constexpr int smallest = 64;
    constexpr int largest = 4096;
    glm::ivec2 size{};
    char rest = 0;
    // The last %c catches trailing text: "540x960" converts 2 items, but "540x960p" converts 3 and
    // is refused. The width of 5 keeps long numbers from overflowing: "100000x960" stops at its
    // sixth digit, with 1 item.
    const bool wellFormed = std::sscanf(text.c_str(), "%5dx%5d%c", &size.x, &size.y, &rest) == 2;
    // The smaller side is held to the lower limit and the larger to the upper, which bounds both:
    // 64x4096 passes, 63x960 does not.
    if (wellFormed && std::min(size.x, size.y) >= smallest && std::max(size.x, size.y) <= largest) return size;
    throw Engine::ArgumentError(
        fmt::format("--size: expected WxH, each from {} to {}, not \"{}\"", smallest, largest, text));
}

void AddGameOptions(CLI::App& parser, Options& options) {
    // Bound to the field itself, so an option that is not given leaves the default in place.
    parser.add_option("--profile", options.profile, "Where progress is kept")->type_name("DIR");
    parser.add_option("--content", options.content, "Where the game's content is")->type_name("DIR");
    // Holds `options` by reference and runs during the parse, so the options must outlive the
    // parser.
    const auto setSize = [&options](const std::string& text) { options.size = ParseSize(text); };
    parser.add_option_function<std::string>("--size", setSize, "The screen, 540x960 by default")->type_name("WxH");
    parser.add_flag("--offline", options.offline, "Start with no network");
    parser.add_flag("--debug", options.debug, "Act as a debug build: its log, its cheats");
    parser.set_version_flag("--version", fmt::format("Hosework {}", Platform::Phone::appVersion));
}

void AddPlaytestOptions(CLI::App& parser, Options& options) {
    parser.add_option("--seed", options.seed, "Seeds the game's chance and the monkey")->type_name("N");
    parser.add_option("--clock", options.clock, "The time at launch, UTC")->type_name("YYYY-MM-DDTHH:MM:SS");
    parser.add_flag("--draw", options.draw, "Draw every frame, not only for screenshots");
    parser.add_option("SCRIPT", options.script, "The script's file, or - for standard input")->required();
}

}  // namespace

std::filesystem::path DefaultContent() {
    return HOSEWORK_CONTENT_DIR;
}

std::optional<Options> ParseOptions(Program program, int argc, const char* const* argv) {
    Options options;
    CLI::App parser(program == Program::Game ? "Hosework, a one-finger puzzle game" : "Plays Hosework by a script");
    AddGameOptions(parser, options);
    if (program == Program::Playtest) AddPlaytestOptions(parser, options);

    try {
        parser.parse(argc, argv);
    } catch (const CLI::Success& request) {
        parser.exit(request);
        // `RunProgram` takes this as a finished launch and exits with success, without running the
        // body.
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        throw Engine::ArgumentError(error.what());
    }
    return options;
}

}  // namespace App
