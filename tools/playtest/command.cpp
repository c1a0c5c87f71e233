/*
 * Turns one line of script into words, and reads words as numbers, times and points. Parse only
 * splits, so a malformed number shows up later, as a ScriptError, when a verb asks for it.
 * ParsePoint gives an empty result instead and leaves the error to its caller.
 */
#include "playtest/command.h"

#include <fmt/format.h>

#include <charconv>
#include <cmath>
#include <iomanip>
#include <sstream>

namespace Playtest {
namespace {

// The whole text has to be used up, so "5s" fails, and "inf" parses but is then refused as not
// finite.
std::optional<double> ParseNumber(std::string_view text) {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

std::optional<Command> Command::Parse(const std::string& line) {
    Command command;
    // The cut comes before quotes are read, so a '#' inside quotes starts a comment too.
    std::istringstream stream(line.substr(0, line.find('#')));
    for (std::string word; stream >> std::quoted(word);) command.words.push_back(word);
    // Name() takes the first word unchecked, so a command without words must not get out.
    if (command.words.empty()) return std::nullopt;
    return command;
}

double Command::Number(size_t index) const {
    const auto number = ParseNumber(Argument(index));
    if (!number) throw ScriptError(fmt::format("\"{}\" is not a number", Argument(index)));
    return *number;
}

double Command::Seconds(size_t index, double fallback) const {
    if (index >= ArgumentCount()) return fallback;
    const double seconds = Number(index);
    if (seconds < 0) throw ScriptError("a time cannot be negative");
    return seconds;
}

std::optional<glm::vec2> ParsePoint(std::string_view text) {
    const size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto x = ParseNumber(text.substr(0, comma));
    const auto y = ParseNumber(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return glm::vec2(*x, *y);
}

}  // namespace Playtest
