#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Playtest {

/// A command cannot be done.
class ScriptError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// One line of a script, split into words. Double quotes keep a word with spaces whole.
class Command {
public:
    /// Gives nothing for a blank line or a comment.
    static std::optional<Command> Parse(const std::string& line);

    const std::string& Name() const { return words.front(); }
    size_t ArgumentCount() const { return words.size() - 1; }
    const std::string& Argument(size_t index) const { return words.at(index + 1); }

    /// Throws unless the argument is a finite number.
    double Number(size_t index) const;

    /// A number that is not negative, or `fallback` when the argument is left out.
    double Seconds(size_t index, double fallback = 0) const;

private:
    std::vector<std::string> words;
};

/// Reads "X,Y"; gives nothing for any other text.
std::optional<glm::vec2> ParsePoint(std::string_view text);

}  // namespace Playtest
